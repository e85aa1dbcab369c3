#pragma once
// Move: one pour the hint planner considers, with the score it gives the pour itself. Distinct from the
// undo stack's ::Move; bottle indices are 0-based positions in the board.
#include <string>

namespace Tarnwick::Hint {

struct Move {
    int from = 0;
    int to = 0;
    int score = 0;

    // "(0 => 3 : 27)"
    std::string ToString() const;

    bool operator==(const Move&) const = default;
};

}  // namespace Tarnwick::Hint
