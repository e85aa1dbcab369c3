#pragma once
// PlaySnapshot: the state of the level being played that an unfinished-board save keeps, as the level
// play controller and the board manager hand it over (the daily fields are unused in a numbered level).
#include <vector>

#include "puzzle/state/Move.h"

namespace Tarnwick::Manager::Handler {

struct PlaySnapshot {
    // The board in level-file order (the board manager's PipesToIntArr).
    std::vector<int> ids;
    bool pipeAdded = false;
    // The move stack, the most recent move first.
    std::vector<Move> moves;
    int maxMove = 0;
    int timeLeft = 0;
    bool revived = false;
    bool unlockedHint = false;
};

}  // namespace Tarnwick::Manager::Handler
