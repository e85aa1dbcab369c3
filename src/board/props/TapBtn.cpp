#include "board/props/TapBtn.h"
namespace Tarnwick::UI::UIComponents::PropBtn {
void TapBtn::OnBtnClicked() {}
void TapBtn::UpdateBtn() {}
void TapBtn::ChangeCount(int) {}
void TapBtn::OnCancelClicked() {}
void TapBtn::Disarm() {}
void TapBtn::Awake() { PropBtn::Awake(); }
void TapBtn::RemapReferences(const Engine::CloneMap& map) { PropBtn::RemapReferences(map); }
}
