#include "meta/rank/ui/RankUpAnim.h"

namespace Tarnwick::UI::UIForms {

void RankUpAnim::Init(int, std::function<void()>) {}
void RankUpAnim::Play() {}
float RankUpAnim::ClimbDuration(int) { return 1.0f; }
void RankUpAnim::Clear() {}
void RankUpAnim::RemapReferences(const Engine::CloneMap&) {}
void RankUpAnim::OnDisable() {}

}  // namespace Tarnwick::UI::UIForms
