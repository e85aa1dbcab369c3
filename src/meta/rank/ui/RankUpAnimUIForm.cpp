/*
 * Runs the climb as one step of the form's life and makes sure that continuing happens once per
 * showing. The rows are prepared as the form fades in and start moving when the fade has ended;
 * the climb's completion callback then starts the countdown. The button, the countdown and the
 * back key all end in OnNextClick, where the continued flag lets only the first one through.
 */
#include "meta/rank/ui/RankUpAnimUIForm.h"

#include <cmath>

#include "context/GameContext.h"
#include "engine/core/Camera.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "meta/rank/RankHelper.h"
#include "meta/rank/ui/RankRewardUIForm.h"
#include "meta/rank/ui/RankScreenLinks.h"
#include "meta/rank/ui/RankUpAnim.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

// A 1080 by 1920 screen is exactly 0.5625 and gets 4 rows; 1080 by 2400 is 0.45 and gets 5. A
// height of 0 skips the division and gives 5.
int RankUpAnimUIForm::RowsFor(float width, float height) {
    return height > 0.0f && width / height >= kWideAspect ? 4 : 5;
}

void RankUpAnimUIForm::Awake() {
    FadeUIForm::Awake();
    if (btnNext == nullptr) return;
    Engine::Ref<RankUpAnimUIForm> self(this);
    btnNext->onClick.AddListener([self] {
        if (RankUpAnimUIForm* form = self.Get()) form->OnNextClick();
    });
}

void RankUpAnimUIForm::OnAnimationIn() {
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft(),
                        {GetObject().Find("Panel/Podium/Steps")});
    // Reset for each showing; left over from an earlier one, it would make Next do nothing.
    continued = false;
    autoSkipTween.Kill();
    FadeUIForm::OnAnimationIn();
    if (txtAutoSkip != nullptr) txtAutoSkip->GetObject().SetActive(false);
    if (rankUpAnim != nullptr) {
        const glm::vec2 screen = Engine::Camera::ScreenSize();
        Engine::Ref<RankUpAnimUIForm> self(this);
        rankUpAnim->Init(RowsFor(screen.x, screen.y), [self] {
            if (RankUpAnimUIForm* form = self.Get()) form->AutoSkip();
        });
    }
}

void RankUpAnimUIForm::OnAnimationInEnd() {
    FadeUIForm::OnAnimationInEnd();
    // If the place did not change, the climb reports no end, so no countdown starts and the form
    // waits for Next or the back key.
    if (rankUpAnim != nullptr) rankUpAnim->Play();
}

void RankUpAnimUIForm::AutoSkip() {
    // Next may have been tapped during the climb; its end must not start a countdown then.
    if (continued) return;
    autoSkipTween.Kill();
    Engine::Ref<Engine::Text> label(txtAutoSkip);
    const auto write = [label](float value) {
        // Rounded up, so 4.2 seconds left reads 5 and the label reaches 0 only at the very end.
        if (Engine::Text* text = label.Get())
            text->SetText(
                RankScreenLinks::Text("autoContinue", {std::to_string(static_cast<int>(std::ceil(value)))}));
    };
    if (txtAutoSkip != nullptr) txtAutoSkip->GetObject().SetActive(true);
    // Written at once, so the label does not appear with old text before the tween's first step.
    write(kAutoSkipSeconds);
    Engine::Ref<RankUpAnimUIForm> self(this);
    // The value runs from 5 to 0 in 5 seconds, and only linear easing makes it equal the seconds
    // left.
    autoSkipTween = Engine::Tweens::Float(kAutoSkipSeconds, 0.0f, kAutoSkipSeconds, write)
                        .SetEase(Engine::Ease::Linear)
                        .OnComplete([self] {
                            if (RankUpAnimUIForm* form = self.Get()) form->OnNextClick();
                        });
}

void RankUpAnimUIForm::OnNextClick() {
    // A tap on Next as the countdown runs out must not start two levels.
    if (continued) return;
    continued = true;
    autoSkipTween.Kill();
    GameContext::Ads().ShowInterstitial(Manager::InterAdWhere::game_end);
    Play().StartNextLevel();
    auto& manager = Manager::UIManager::I();
    // Closed before a pop-up is shown, since this call closes whichever form is current. The
    // reward goes first; the guide is considered only without one.
    manager.CloseCurrentForm();
    if (Rank::RankHelper::RankReward().canGet)
        manager.ShowUIForm<RankRewardUIForm>(UIFormTypeEnum::PopUp, UIRootEnum::SafeArea);
    else if (Play().CanShowGuide())
        manager.ShowUIForm("SkinGuideUIForm", UIFormTypeEnum::PopUp, UIRootEnum::FullScreenArea);
}

void RankUpAnimUIForm::OnAnimationOut(bool destroy) {
    autoSkipTween.Kill();
    // Leaving takes a little longer than coming in; the fade reads its time as it starts.
    const float showTime = fadeTime;
    fadeTime = kFadeOutTime;
    FadeUIForm::OnAnimationOut(destroy);
    // Put back once the fade has started, so the next fade in uses its own time.
    fadeTime = showTime;
}

void RankUpAnimUIForm::OnAnimationOutEnd(bool destroy) {
    FadeUIForm::OnAnimationOutEnd(destroy);
}

void RankUpAnimUIForm::OnDestroy() {
    autoSkipTween.Kill();
    FadeUIForm::OnDestroy();
}

void RankUpAnimUIForm::RemapReferences(const Engine::CloneMap& map) {
    FadeUIForm::RemapReferences(map);
    map.Remap(btnNext);
    map.Remap(rankUpAnim);
    map.Remap(txtAutoSkip);
}

}  // namespace Tarnwick::UI::UIForms
