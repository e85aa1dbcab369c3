#include "meta/rank/ui/RankUpAnimUIForm.h"

namespace Tarnwick::UI::UIForms {

void RankUpAnimUIForm::AutoSkip() {}
void RankUpAnimUIForm::OnNextClick() {}
int RankUpAnimUIForm::RowsFor(float width, float height) { return height > 0 && width / height >= kWideAspect ? 4 : 5; }
void RankUpAnimUIForm::RemapReferences(const Engine::CloneMap&) {}
void RankUpAnimUIForm::Awake() { FadeUIForm::Awake(); }
void RankUpAnimUIForm::OnAnimationIn() { FadeUIForm::OnAnimationIn(); }
void RankUpAnimUIForm::OnAnimationInEnd() { FadeUIForm::OnAnimationInEnd(); }
void RankUpAnimUIForm::OnAnimationOut(bool destroy) { FadeUIForm::OnAnimationOut(destroy); }
void RankUpAnimUIForm::OnAnimationOutEnd(bool destroy) { FadeUIForm::OnAnimationOutEnd(destroy); }
void RankUpAnimUIForm::OnDestroy() { FadeUIForm::OnDestroy(); }

}  // namespace Tarnwick::UI::UIForms
