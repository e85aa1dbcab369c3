#include "board/props/ShowAnswerBtn.h"
namespace Tarnwick::UI::UIComponents::PropBtn {
void ShowAnswerBtn::OnBtnClicked() {}
void ShowAnswerBtn::UpdateBtn() {}
}
