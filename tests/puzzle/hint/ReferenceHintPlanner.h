#pragma once
// The hint search written the plain way, copying the board and the path at every pour, for checking
// that the fast search finds the same paths with the same scores in the same order.
#include <algorithm>
#include <functional>
#include <vector>

#include "puzzle/hint/Board.h"
#include "puzzle/hint/Path.h"

namespace HintTest {

using Tarnwick::Hint::Board;
using Tarnwick::Hint::Move;
using Tarnwick::Hint::Path;

inline void ReferenceGetAllHints(const Board& board, int stepLeft, double deadline,
                                 const std::function<double()>& clock, std::vector<Path>& results,
                                 const Path& path) {
    if (clock() >= deadline) return;
    for (int from = 0; from < board.PipeCount(); ++from) {
        for (const Move& move : board.GetPipeAvaliableMoves(from)) {
            Path next = path.Branch();
            Board nextBoard;
            if (!board.Pour(move, nextBoard)) continue;
            next.Push(move);
            if (stepLeft - 1 < 1 || nextBoard.BoardWin()) {
                next.Score(nextBoard.GetScore());
                results.push_back(next);
                return;
            }
            ReferenceGetAllHints(nextBoard, stepLeft - 1, deadline, clock, results, next);
        }
    }
}

// The clock is read once at the start and once per search call, as the planner does.
inline std::vector<Path> ReferenceRun(const Board& board, int moveLimit, double timeLimit,
                                      const std::function<double()>& clock) {
    const double start = clock();
    std::vector<Path> paths;
    ReferenceGetAllHints(board, moveLimit, start + timeLimit, clock, paths, Path(moveLimit));
    std::stable_sort(paths.begin(), paths.end(),
                     [](const Path& a, const Path& b) { return a.CompareTo(b) < 0; });
    return paths;
}

}  // namespace HintTest
