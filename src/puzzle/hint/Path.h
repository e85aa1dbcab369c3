#pragma once
// Path: one sequence of pours the hint planner explored, with the sum of its pours' scores and the
// score of the board it reaches. Paths order worst first (see CompareTo), so the best one sorts last.
#include <string>
#include <vector>

#include "puzzle/hint/Move.h"

namespace Tarnwick::Hint {

class Path {
  public:
    std::vector<Move> moves;
    // The step limit the search was started with.
    int maxMoveCount = 0;
    // Sum of the moves' scores.
    int moveScore = 0;
    // Score of the board after the last move.
    int boardScore = 0;

    Path() = default;
    explicit Path(int maxMoveCount) : maxMoveCount(maxMoveCount) {}

    // The first pour; an empty Move for a path without moves.
    Move FirstMove() const;
    void Push(const Move& move);
    void Score(int score) { boardScore = score; }
    // The copy the search makes before extending a path: same moves and move score, no board score yet.
    Path Branch() const;
    // Negative when this path sorts before `other`: lower board score first; for equal board scores
    // more moves first; then lower move score first. Zero when all three are equal.
    int CompareTo(const Path& other) const;
    // "[(0 => 3 : 27),(1 => 0 : 5)] count: 2, boardScore: 101, moveScore: 32"
    std::string ToString() const;

    bool operator==(const Path&) const = default;
};

}  // namespace Tarnwick::Hint
