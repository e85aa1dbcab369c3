#pragma once
// DeadEndCheck: whether a board can still be sorted by pours alone, with the bottles it has. It says
// "dead" only with a proof: every board reachable was seen and none is sorted, or, under a limit of
// pours, the fewest pours there are exceed it. A search cut off by its limit says "unknown".
#include <cstddef>
#include <vector>

namespace Tarnwick::Puzzle {
class BoardModel;
}

namespace Tarnwick::Proof {

enum class DeadEndVerdict {
    Open,         // some sequence of pours sorts it (within the pours left, when limited)
    Dead,         // no sequence of pours sorts it
    TooFewPours,  // sortable, but not within the pours left
    Unknown,      // the search stopped at its limit of boards
};

class DeadEndCheck {
  public:
    // Boards one check may hold (about 20 MB): a few hundred milliseconds on a worker at most.
    static constexpr std::size_t GameLimit = 300'000;

    // ids in level-file order; movesLeft < 0 means no limit on pours.
    static DeadEndVerdict Check(const std::vector<int>& ids, int movesLeft = -1,
                                std::size_t boardLimit = GameLimit);
    static DeadEndVerdict Check(const Puzzle::BoardModel& board, int movesLeft = -1,
                                std::size_t boardLimit = GameLimit);
    static bool Proved(DeadEndVerdict verdict) {
        return verdict == DeadEndVerdict::Dead || verdict == DeadEndVerdict::TooFewPours;
    }
};

}  // namespace Tarnwick::Proof
