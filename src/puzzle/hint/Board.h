#pragma once
// Board: the hint planner's own copy of the board. One array of four units per bottle, bottom unit
// first; a unit holds a colour index into the planner's colour list, or -1 when empty. Empty units
// lie above filled ones. Its bottle queries and pours are the board model's (Puzzle::Bottle) read one
// colour lower; the depth-first search (HintSearch) is its fast form on a packed copy, held to it by
// the planner's tests.
#include <array>
#include <vector>

#include "puzzle/hint/Move.h"

namespace Tarnwick::Hint {

class Board {
  public:
    static constexpr int kUnits = 4;
    static constexpr int kEmpty = -1;
    using Pipe = std::array<int, kUnits>;

    std::vector<Pipe> pipes;

    int PipeCount() const { return static_cast<int>(pipes.size()); }

    // Colour of the topmost filled unit; -1 for an empty bottle.
    int GetTopColor(int i) const;
    // Size of the top run; 0 for an empty bottle.
    int GetTopColorCount(int i) const;
    // Empty units above the liquid; 4 for an empty bottle.
    int GetTopEmptyCount(int i) const;
    // All four units equal: empty, or full of one colour.
    bool PipeFinished(int i) const;
    bool PipeIsEmpty(int i) const;
    // Every bottle finished.
    bool BoardWin() const;

    // Whole-run pours from `from`, targets in ascending order, each with its score. None from an empty
    // or finished bottle; a bottle of one run is never poured into an empty bottle.
    std::vector<Move> GetPipeAvaliableMoves(int from) const;
    // Pours the source's top run, as much as fits, into `next` (a copy of this board). False when the
    // source is empty, the target's top colour differs, or an index is off the board.
    bool Pour(const Move& move, Board& next) const;
    // 100 - colour changes inside bottles + full bottles - bottles sharing a bottom colour.
    int GetScore() const;

    bool operator==(const Board&) const = default;
};

}  // namespace Tarnwick::Hint
