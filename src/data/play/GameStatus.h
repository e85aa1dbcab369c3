#pragma once
// GameStatus: where the level being played stands. Only Start lets the save writer keep the board.
namespace Tarnwick {

enum class GameStatus { Start = 0, Won = 1, Lost = 2 };

}  // namespace Tarnwick
