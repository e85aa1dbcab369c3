#include "board/end/ClaimRewardUIForm.h"

#include "engine/core/CloneMap.h"

namespace Tarnwick::UI::UIForms {

ClaimRewardUIForm::ClaimRewardUIForm(const ClaimRewardUIForm& other) : FadeUIForm(other) {}
void ClaimRewardUIForm::OnClaimClicked() {}
void ClaimRewardUIForm::RemapReferences(const Engine::CloneMap&) {}
void ClaimRewardUIForm::Awake() { FadeUIForm::Awake(); }
void ClaimRewardUIForm::OnAnimationIn() { FadeUIForm::OnAnimationIn(); }
void ClaimRewardUIForm::OnDisable() {}
Engine::Object* ClaimRewardUIForm::ItemFromData() const { return nullptr; }

}  // namespace Tarnwick::UI::UIForms
