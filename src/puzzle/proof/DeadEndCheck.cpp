/*
 * Runs up to two searches on one PourSearch. The greedy search for any win goes first; only when
 * the way it finds is longer than the pours left does the search for the fewest pours follow. A
 * board that cannot be packed comes out as Unknown, not Dead.
 */
#include "puzzle/proof/DeadEndCheck.h"

#include "puzzle/board/BoardModel.h"
#include "puzzle/proof/PourSearch.h"

namespace Tarnwick::Proof {

DeadEndVerdict DeadEndCheck::Check(const std::vector<int>& ids, int movesLeft, std::size_t boardLimit) {
    PourSearch search(boardLimit);
    const SearchResult any = search.AnyWin(ids);
    if (any.outcome == SearchOutcome::NoWay) return DeadEndVerdict::Dead;
    if (any.outcome == SearchOutcome::Unknown) return DeadEndVerdict::Unknown;
    // With 5 pours left, a way of 4 settles it, while one of 7 does not.
    if (movesLeft < 0 || any.pours <= movesLeft) return DeadEndVerdict::Open;
    // The way found is too long; only the fewest pours tell whether a shorter one exists.
    const SearchResult fewest = search.Fewest(ids, movesLeft);
    if (fewest.outcome == SearchOutcome::NoWay) return DeadEndVerdict::TooFewPours;
    return fewest.outcome == SearchOutcome::Sorted ? DeadEndVerdict::Open : DeadEndVerdict::Unknown;
}

DeadEndVerdict DeadEndCheck::Check(const Puzzle::BoardModel& board, int movesLeft, std::size_t boardLimit) {
    return Check(board.ToLevelIds(), movesLeft, boardLimit);
}

}  // namespace Tarnwick::Proof
