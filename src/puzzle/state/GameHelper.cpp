/*
 * Builds the boards one pour away by trying each source bottle against the others and pouring on a
 * copy, so curState stays unchanged.
 */
#include "puzzle/state/GameHelper.h"

#include <algorithm>

namespace Tarnwick::AStar {

std::vector<GameState> GameHelper::AvavilablePour(const GameState& curState) {
    std::vector<GameState> result;
    for (int i = 0; i < curState.PipeNums; ++i) {
        if (curState.EmptyNum(i) == GameState::perNum) continue;
        const int num = curState.TopNum(i);
        if (num == GameState::perNum) continue;
        for (int j = 0; j < curState.PipeNums; ++j) {
            // IsTopSame also accepts an empty target. The room check keeps runs whole: a run of 2
            // is not poured into 1 free slot.
            if (j == i || !curState.IsTopSame(i, j) || curState.EmptyNum(j) < num) continue;
            GameState next = curState.Copy();
            next.DoPour(i, j, num);
            if (next == curState || std::find(result.begin(), result.end(), next) != result.end()) continue;
            result.push_back(std::move(next));
        }
    }
    return result;
}

}  // namespace Tarnwick::AStar
