#pragma once
// ColorList: the table of liquid colours; colour id k is drawn with entry k - 1. The table is a data
// asset ("Colors_ColorList") whose loader the engine already has, so the game names the engine's type.
#include "engine/assets/ColorList.h"

namespace Tarnwick::GamePlay {

using ColorList = Engine::ColorList;

}  // namespace Tarnwick::GamePlay
