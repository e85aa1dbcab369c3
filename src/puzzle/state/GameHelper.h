#pragma once
// GameHelper: the solver's successor generator. Only whole runs are poured, and a bottle full of one
// colour is never poured away, so the search never wastes steps the player would not make.
#include <vector>

#include "puzzle/state/GameState.h"

namespace Tarnwick::AStar {

class GameHelper {
  public:
    // Boards one whole-run pour away from curState, source-major then target-minor, without repeats.
    static std::vector<GameState> AvavilablePour(const GameState& curState);
};

}  // namespace Tarnwick::AStar
