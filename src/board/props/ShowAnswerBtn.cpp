/*
 * Opens the answer page, directly or after a rewarded advert, depending on the level's unlocked
 * flag. No stock is counted here: the flag alone decides both what a tap does and whether the
 * badge shows.
 */
#include "board/props/ShowAnswerBtn.h"

#include "board/props/PropUse.h"
#include "board/screen/GameScreenLinks.h"
#include "board/screen/GameUIForm.h"
#include "data/DataManager.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

using UIForms::GameScreenLinks;
using UIForms::GameUIForm;

namespace {

void OpenAnswerPage() {
    if (GameUIForm* screen = GameUIForm::Current()) screen->ShowAnswerPage();
}

}  // namespace

void ShowAnswerBtn::OnBtnClicked() {
    if (GameScreenLinks::unlockedHint()) {
        OpenAnswerPage();
        return;
    }
    // The callback captures nothing and looks the screen up again, so it holds no pointer to a
    // button that may be gone when the advert pays.
    PropUse::PayWithAdvert([] {
        auto& analytics = Manager::AnalyticsManager::I();
        analytics.OnDailyPropsUse("daily_hint",
                                  Manager::DataManager::I().DailyChallengeData.SelectDateString());
        analytics.OnRewardShow("daily_hint");
        // Set before UpdateBtn, which reads the flag to blank the badge.
        GameScreenLinks::setUnlockedHint(true);
        OpenAnswerPage();
        if (GameUIForm* screen = GameUIForm::Current())
            if (screen->btnShowAnswer != nullptr) screen->btnShowAnswer->UpdateBtn();
    });
}

void ShowAnswerBtn::UpdateBtn() {
    const bool unlocked = GameScreenLinks::unlockedHint();
    if (txt != nullptr) txt->SetText(unlocked ? "" : "AD");
    if (cgBox != nullptr) cgBox->SetAlpha(unlocked ? 0.0f : 1.0f);
}

}  // namespace Tarnwick::UI::UIComponents::PropBtn
