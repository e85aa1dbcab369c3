/*
 * Ends a lost daily attempt: each showing plays the failure sound, names the reason and reports
 * the loss once, then waits for one of two buttons. Both close the form first and then act through
 * the IDailyPlay it was given, to restart the level or to reopen the calendar.
 */
#include "meta/daily/ui/DailyChallengeLoseUIForm.h"

#include <string>

#include "context/GameContext.h"
#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "settings/audio/AudioManager.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/localization/LocalizedText.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

void DailyChallengeLoseUIForm::Awake() {
    FadeUIForm::Awake();
    Engine::Ref<DailyChallengeLoseUIForm> self(this);
    if (btnRestart != nullptr)
        btnRestart->onClick.AddListener([self] {
            if (DailyChallengeLoseUIForm* form = self.Get()) form->OnRestartClick();
        });
    else
        Engine::Log::Warning("DailyChallengeLoseUIForm: the template has no btnRestart");
    if (btnBack != nullptr)
        btnBack->onClick.AddListener([self] {
            if (DailyChallengeLoseUIForm* form = self.Get()) form->OnBackClick();
        });
    else
        Engine::Log::Warning("DailyChallengeLoseUIForm: the template has no btnBack");
}

void DailyChallengeLoseUIForm::OnAnimationIn() {
    // Done at each showing, not in Awake, so a change of language between two showings is
    // followed.
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft());
    FadeUIForm::OnAnimationIn();
    Manager::AudioManager::I().PlaySe(Utility::AudioClipEnum::sfx_dc_failed);
    // Any reason other than move is shown and reported as time.
    const bool outOfMoves = Play().Reason() == LoseReason::move;
    if (txtReason != nullptr) txtReason->SetKey(outOfMoves ? "lose_move" : "lose_time");
    const auto& daily = Manager::DataManager::I().DailyChallengeData;
    // Without a month record the loss is reported with 0 wins.
    const int wins = daily.ThisMonth != nullptr ? daily.ThisMonth->Wins : 0;
    GameContext::Analytics().OnDailyEnd(daily.SelectDateString(), "lose", outOfMoves ? "move" : "time", wins);
}

// Once the form is no longer on show, a further tap does nothing, so the calendar is not opened
// twice.
void DailyChallengeLoseUIForm::OnBackClick() {
    if (!IsOnShow) return;
    Close();
    Manager::UIManager::I().ShowUIForm("DailyChallengeCalendarUIForm", UIFormTypeEnum::Default,
                                       UIRootEnum::SafeArea, Play().AsShowing());
}

// Closes before the restart, so the level does not begin again under this pop-up.
void DailyChallengeLoseUIForm::OnRestartClick() {
    if (!IsOnShow) return;
    Close();
    Play().GameRestart(false);
}

// Closes through the manager only when this form is the current one, since CloseCurrentForm would
// otherwise close another.
void DailyChallengeLoseUIForm::Close() {
    Manager::UIManager& manager = Manager::UIManager::I();
    if (manager.CurrentUIForm() == this)
        manager.CloseCurrentForm();
    else
        OnHide();
}

void DailyChallengeLoseUIForm::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(btnRestart);
    map.Remap(btnBack);
    map.Remap(title);
    map.Remap(txtReason);
}

}  // namespace Tarnwick::UI::UIForms
