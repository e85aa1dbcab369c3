#include "board/end/EndScreenUIForm.h"

#include <cmath>
#include <string>

#include "engine/core/CloneMap.h"

namespace Tarnwick::UI::UIForms {

EndScreenUIForm::EndScreenUIForm(const EndScreenUIForm& other) : FadeUIForm(other) {}
void EndScreenUIForm::OnNextClicked() {}
void EndScreenUIForm::OnCollectClicked() {}
void EndScreenUIForm::OnGiftAdRewarded() {}
void EndScreenUIForm::HandleButtonCase() {}
void EndScreenUIForm::HandleRewards() {}
void EndScreenUIForm::HandlePercent() {}
Engine::Tween EndScreenUIForm::CoinChange(int) { return {}; }
std::string EndScreenUIForm::PercentText(float value) {
    return std::to_string(static_cast<int>(std::trunc(value * 100.0f))) + "%";
}
void EndScreenUIForm::RemapReferences(const Engine::CloneMap&) {}
void EndScreenUIForm::Awake() { FadeUIForm::Awake(); }
void EndScreenUIForm::OnAnimationIn() { FadeUIForm::OnAnimationIn(); }
void EndScreenUIForm::OnDisable() {}
void EndScreenUIForm::ResetView() {}
void EndScreenUIForm::PlayTimeline() {}
void EndScreenUIForm::ShowReward(EndScreenRewardEnum) {}

}  // namespace Tarnwick::UI::UIForms
