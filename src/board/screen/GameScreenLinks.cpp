#include "board/screen/GameScreenLinks.h"
namespace Tarnwick::UI::UIForms {
void GameScreenLinks::Reset() {}
}
