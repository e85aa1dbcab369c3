#include "meta/rank/ui/RankRewardUIForm.h"

namespace Tarnwick::UI::UIForms {

void RankRewardUIForm::OnNextClick() {}
void RankRewardUIForm::OnDoubleClick() {}
void RankRewardUIForm::GetRwds(bool) {}
void RankRewardUIForm::RemapReferences(const Engine::CloneMap&) {}
void RankRewardUIForm::Awake() { FadeUIForm::Awake(); }
void RankRewardUIForm::OnAnimationIn() { FadeUIForm::OnAnimationIn(); }

}  // namespace Tarnwick::UI::UIForms
