#include "board/props/HintBtn.h"
namespace Tarnwick::UI::UIComponents::PropBtn {
void HintBtn::OnBtnClicked() {}
void HintBtn::UpdateBtn() {}
void HintBtn::ChangeCount(int) {}
void HintBtn::ShowInduce() {}
void HintBtn::HideInduce() {}
void HintBtn::ResetCountDown() { countDown = kInduceWait; }
HintBtn::FoundMove HintBtn::FindMove() { return {}; }
void HintBtn::Awake() { PropBtn::Awake(); }
void HintBtn::Update() {}
void HintBtn::OnDestroy() {}
void HintBtn::RemapReferences(const Engine::CloneMap& map) { PropBtn::RemapReferences(map); }
}
