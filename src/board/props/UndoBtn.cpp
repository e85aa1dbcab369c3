#include "board/props/UndoBtn.h"
namespace Tarnwick::UI::UIComponents::PropBtn {
void UndoBtn::OnBtnClicked() {}
void UndoBtn::UpdateBtn() {}
void UndoBtn::ChangeCount(int) {}
}
