#include "board/props/AddPipeBtn.h"
namespace Tarnwick::UI::UIComponents::PropBtn {
void AddPipeBtn::OnBtnClicked() {}
void AddPipeBtn::UpdateBtn() {}
void AddPipeBtn::ChangeCount(int) {}
}
