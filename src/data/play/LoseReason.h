#pragma once
// LoseReason: why a daily challenge was lost, for the lose and revive screens.
namespace Tarnwick {

enum class LoseReason { time = 0, move = 1 };

}  // namespace Tarnwick
