/*
 * Opens the answer page at once when the current play is unlocked, and otherwise puts the
 * unlocking, the reports and the opening into an advert's reward.
 */
#include "board/props/ShowAnswerBtn.h"

#include "board/props/PropUse.h"
#include "board/screen/GameUIForm.h"
#include "data/DataManager.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

using UIForms::GameUIForm;

namespace {

void OpenAnswerPage() {
    if (GameUIForm* screen = GameUIForm::Current()) screen->ShowAnswerPage();
}

}  // namespace

void ShowAnswerBtn::OnBtnClicked() {
    if (UIForms::GameUIForm::CurrentPlay().UnlockedHint()) {
        OpenAnswerPage();
        return;
    }
    // The reward captures nothing and looks up the screen when it runs, so it still unlocks the
    // play if the screen has gone. The flag is set before UpdateBtn, which reads it to clear the
    // badge.
    PropUse::PayWithAdvert([] {
        auto& analytics = Manager::AnalyticsManager::I();
        analytics.OnDailyPropsUse("daily_hint",
                                  Manager::DataManager::I().DailyChallengeData.SelectDateString());
        analytics.OnRewardShow("daily_hint");
        UIForms::GameUIForm::CurrentPlay().SetUnlockedHint(true);
        OpenAnswerPage();
        if (GameUIForm* screen = GameUIForm::Current())
            if (screen->btnShowAnswer != nullptr) screen->btnShowAnswer->UpdateBtn();
    });
}

void ShowAnswerBtn::UpdateBtn() {
    const bool unlocked = UIForms::GameUIForm::CurrentPlay().UnlockedHint();
    if (txt != nullptr) txt->SetText(unlocked ? "" : "AD");
    if (cgBox != nullptr) cgBox->SetAlpha(unlocked ? 0.0f : 1.0f);
}

}  // namespace Tarnwick::UI::UIComponents::PropBtn
