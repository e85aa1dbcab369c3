#include "meta/rank/ui/RankUIForm.h"

namespace Tarnwick::UI::UIForms {

RankUIForm::RowWindow RankUIForm::RowsAround(int, int) { return {}; }
std::string RankUIForm::FormatTimeLeft(Engine::TimeSpan) { return {}; }
void RankUIForm::Refresh() {}
void RankUIForm::RemapReferences(const Engine::CloneMap&) {}
void RankUIForm::Awake() { FadeUIForm::Awake(); }
void RankUIForm::OnAnimationIn() { FadeUIForm::OnAnimationIn(); }
void RankUIForm::OnBackClick() {}
void RankUIForm::OnHelpClick() {}

}  // namespace Tarnwick::UI::UIForms
