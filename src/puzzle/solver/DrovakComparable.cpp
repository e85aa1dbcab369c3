/*
 * Scores a board once, when its search node is built, by a single pass over the bottles.
 */
#include "puzzle/solver/DrovakComparable.h"

#include <unordered_set>

namespace Tarnwick::AStar {

// Reads this->current because the parameter has already been moved into the base.
DrovakComparable::DrovakComparable(GameState current, float initCost, int pathIndex)
    : FGHComparable(std::move(current), initCost, pathIndex),
      h(static_cast<float>(Heuristic(this->current))) {}

int DrovakComparable::Heuristic(const GameState& board) {
    int changes = 0;
    int full = 0;
    int nonEmpty = 0;
    std::unordered_set<int> bottoms;
    for (int p = 0; p < board.PipeNums; ++p) {
        const int* slots = &board.State[p * GameState::perNum];
        if (board.EmptyNum(p) == GameState::perNum) continue;
        ++nonEmpty;
        bottoms.insert(slots[0]);
        const int filled = GameState::perNum - board.EmptyNum(p);
        for (int k = 1; k < filled; ++k)
            if (slots[k] != slots[k - 1]) ++changes;
        if (board.TopNum(p) == GameState::perNum) ++full;
    }
    // Can be negative: three full bottles of different colours give 0 - 3 + (3 - 3) = -3.
    return changes - full + (nonEmpty - static_cast<int>(bottoms.size()));
}

}  // namespace Tarnwick::AStar
