/*
 * Offers one advert for a second chance. Yes starts the advert and raises waitingReward_; the
 * advert's callback lowers it, closes the form and revives the game. No lowers it too, reports the
 * refusal, asks for an interstitial and opens the lose pop-up.
 */
#include "meta/daily/ui/DailyChallengeReviveUIForm.h"

#include "context/GameContext.h"
#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/localization/LocalizedText.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

void DailyChallengeReviveUIForm::Awake() {
    FadeUIForm::Awake();
    // These amounts are only text; the revival itself is left to GameRevived, so the two must be
    // kept in step.
    if (subtitle != nullptr) subtitle->SetKey("revive_subtitle", {"+3", "+30s"});
    Engine::Ref<DailyChallengeReviveUIForm> self(this);
    if (btnYes != nullptr)
        btnYes->onClick.AddListener([self] {
            if (DailyChallengeReviveUIForm* form = self.Get()) form->OnYesClick();
        });
    else
        Engine::Log::Warning("DailyChallengeReviveUIForm: the template has no btnYes");
    if (btnNo != nullptr)
        btnNo->onClick.AddListener([self] {
            if (DailyChallengeReviveUIForm* form = self.Get()) form->OnNoClick();
        });
    else
        Engine::Log::Warning("DailyChallengeReviveUIForm: the template has no btnNo");
}

void DailyChallengeReviveUIForm::OnAnimationIn() {
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft());
    FadeUIForm::OnAnimationIn();
}

void DailyChallengeReviveUIForm::OnYesClick() {
    if (!IsOnShow) return;
    // With no advert ready the form stays open and the flag is not raised, so the player can try
    // again or choose No.
    if (!GameContext::Ads().IsRewardLoaded()) {
        Play().ShowMessage("hint_noad");
        return;
    }
    // Raised before the advert is asked for, because OnReviveRewarded ignores a reward that finds
    // it down.
    waitingReward_ = true;
    Engine::Ref<DailyChallengeReviveUIForm> self(this);
    GameContext::Ads().ShowRewardAd([self] {
        if (DailyChallengeReviveUIForm* form = self.Get()) form->OnReviveRewarded();
    });
}

void DailyChallengeReviveUIForm::OnReviveRewarded() {
    // Lowering the flag at the first reward makes a second callback return here, so one advert
    // revives once.
    if (!waitingReward_ || !IsOnShow) return;
    waitingReward_ = false;
    GameContext::Analytics().OnRewardShow("daily_revive");
    GameContext::Ads().SetAdFreeCountDown(kAdFreeAfterRevive);
    // The pop-up is closed before play resumes.
    Close();
    Play().GameRevived();
}

void DailyChallengeReviveUIForm::OnNoClick() {
    if (!IsOnShow) return;
    // Drops a reward still due from an earlier Yes, so the game is not revived once the lose
    // pop-up is up.
    waitingReward_ = false;
    GameContext::Analytics().OnDailyRevive("No",
                                           Manager::DataManager::I().DailyChallengeData.SelectDateString());
    GameContext::Ads().ShowInterstitial(Manager::InterAdWhere::daily_end);
    Close();
    // Hands on the same IDailyPlay, from which the lose pop-up reads the reason.
    Manager::UIManager::I().ShowUIForm("DailyChallengeLoseUIForm", UIFormTypeEnum::PopUp,
                                       UIRootEnum::SafeArea, Play().AsShowing());
}

// Hides the form directly when another one is current, as the manager would close that one
// instead.
void DailyChallengeReviveUIForm::Close() {
    Manager::UIManager& manager = Manager::UIManager::I();
    if (manager.CurrentUIForm() == this)
        manager.CloseCurrentForm();
    else
        OnHide();
}

void DailyChallengeReviveUIForm::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(btnNo);
    map.Remap(btnYes);
    map.Remap(title);
    map.Remap(subtitle);
}

}  // namespace Tarnwick::UI::UIForms
