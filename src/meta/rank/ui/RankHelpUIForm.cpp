#include "meta/rank/ui/RankHelpUIForm.h"

namespace Tarnwick::UI::UIForms {

void RankHelpUIForm::RemapReferences(const Engine::CloneMap&) {}
void RankHelpUIForm::Awake() { FadeUIForm::Awake(); }

}  // namespace Tarnwick::UI::UIForms
