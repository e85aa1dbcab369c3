#pragma once
// GameEndScreenPlay: the level end screen's play in the running game: the next level from the level
// play controller, the shop and the board as the end screen's own play answers them. The controller
// owns one and hands it to the end screen (through the rating prompt when that shows first).
#include "board/end/IEndScreenPlay.h"

namespace Tarnwick::Flow {

class GameEndScreenPlay final : public EndSreen::IEndScreenPlay {
  public:
    void StartNextLevel() override;
};

}  // namespace Tarnwick::Flow
