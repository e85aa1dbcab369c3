#pragma once
// HintSearch: the hint planner's depth-first search. It explores pours from a Board up to a step
// limit and a deadline and adds every path the rules keep to a PathList. It pours in place on a flat
// copy of the board (four units per bottle, colour indices) and keeps each bottle's top colour, top
// run and free space, the board score and the count of unfinished bottles up to date pour by pour, so
// a node costs a few comparisons per bottle pair and allocates nothing but its share of the PathList.
#include <cstdint>
#include <functional>
#include <vector>

#include "puzzle/hint/Board.h"
#include "puzzle/hint/PathList.h"

namespace Tarnwick::Hint {

class HintSearch {
public:
    // Seconds on a clock that only moves forward.
    using Clock = std::function<double()>;

    explicit HintSearch(const Board& board);

    // Explores from the board with `stepLeft` pours; the deadline is tested against `clock` on entry
    // to every search call. Paths are appended to `paths` unsorted, in the order they are found.
    void GetAllHints(int stepLeft, double deadline, const Clock& clock, PathList& paths);

    // Pours tried by the last GetAllHints, counting the last pour of every path.
    std::uint64_t Pours() const { return pours_; }
    // Whether the last GetAllHints met its deadline before exploring everything.
    bool ReachedDeadline() const { return reachedDeadline_; }

private:
    void Search(int stepLeft, std::uint32_t prefix, int depth, int moveScore);
    void RecomputeTop(int pipe);

    int pipeCount_ = 0;
    // Bottom unit first, -1 for empty.
    std::vector<int> units_;
    // Per bottle: top colour (-1 when empty), top run, empty units, and whether the liquid is one run.
    std::vector<int> top_;
    std::vector<int> run_;
    std::vector<int> empty_;
    std::vector<std::uint8_t> oneRun_;
    // Per colour index: non-empty bottles whose bottom unit has that colour.
    std::vector<int> bottomCount_;
    // Board::GetScore of the current board, and its bottles neither empty nor full of one colour.
    int score_ = 0;
    int unfinished_ = 0;

    double deadline_ = 0.0;
    const Clock* clock_ = nullptr;
    PathList* paths_ = nullptr;
    std::uint64_t pours_ = 0;
    bool reachedDeadline_ = false;
};

}  // namespace Tarnwick::Hint
