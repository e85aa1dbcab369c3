#pragma once
// GameMode: which kind of level is being played: the numbered levels of the player's progress, or the
// day chosen in the daily challenge calendar (with its move limit and countdown).
namespace Tarnwick {

enum class GameMode { Normal = 0, DailyChallenge = 1 };

}  // namespace Tarnwick
