#pragma once
// DrovakComparable: a search node over boards. Its heuristic counts what still stands between the
// board and a sorted one: colour changes inside bottles, minus full bottles, plus bottles that share a
// bottom colour. It is not a lower bound, so the solver's paths are short but not always shortest.
#include "puzzle/astar/FGHComparable.h"
#include "puzzle/state/GameState.h"

namespace Tarnwick::AStar {

class DrovakComparable : public FGHComparable<GameState, DrovakComparable> {
  public:
    DrovakComparable(GameState current, float initCost, int pathIndex);

    // A board never changes inside a node, so its heuristic is worked out once.
    float H() const override { return h; }

    // H = colour changes (bottom up, non-empty bottles) - full one-colour bottles
    //     + for each bottom colour, (non-empty bottles with that bottom) - 1.
    static int Heuristic(const GameState& board);

  private:
    float h;
};

}  // namespace Tarnwick::AStar
