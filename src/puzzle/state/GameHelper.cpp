/*
 * Expands a board into its successors by trying every ordered pair of bottles, applying each
 * allowed pour to a copy and keeping results not yet in the list.
 */
#include "puzzle/state/GameHelper.h"

#include <algorithm>

namespace Tarnwick::AStar {

std::vector<GameState> GameHelper::AvavilablePour(const GameState& curState) {
    std::vector<GameState> result;
    for (int i = 0; i < curState.PipeNums; ++i) {
        const int* source = &curState.State[i * GameState::perNum];
        if (Puzzle::Units::Free(source) == GameState::perNum) continue;
        const int num = Puzzle::Units::TopRun(source);
        if (num == GameState::perNum) continue;
        for (int j = 0; j < curState.PipeNums; ++j) {
            // A run of 2 needs two free slots: 1,2,2,0 onto 3,2,0,0 gives 1,0,0,0 and 3,2,2,2.
            const int* target = &curState.State[j * GameState::perNum];
            // The game's rule, whole runs only.
            if (j == i || !Puzzle::Units::CanPour(source, target) || Puzzle::Units::Free(target) < num)
                continue;
            GameState next = curState.Copy();
            next.DoPour(i, j, num);
            // Equality compares slots by position, so boards differing only in bottle order both
            // stay.
            if (next == curState || std::find(result.begin(), result.end(), next) != result.end()) continue;
            result.push_back(std::move(next));
        }
    }
    return result;
}

}  // namespace Tarnwick::AStar
