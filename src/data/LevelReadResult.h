#pragma once
// LevelReadResult: how reading a level file went. Missing keeps the previous level in place (the board
// is laid out again); Damaged is for the level start to stop on, with the reason already logged.
namespace Tarnwick::Manager {

enum class LevelReadResult { Loaded, Missing, Damaged };

}  // namespace Tarnwick::Manager
