/*
 * Searches pours depth first on one flat copy of the board, making each pour in place and taking
 * it back before the next. GetAllHints resets the run's state and enters Search, which leaves the
 * final step to LastStep; that one scores a pour without making it. Both choose targets by
 * intersecting bit sets, so tops, sets, bottom counts and score must agree whenever either is
 * entered. Each call returns the best path below it as a Found, which Finish stores in the
 * transposition table and AddKnown replays when the board comes up again.
 */
#include "puzzle/hint/HintSearch.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace Tarnwick::Hint {

namespace {
constexpr int kUnits = Board::kUnits;
constexpr int kEmpty = Board::kEmpty;

constexpr std::uint64_t Bit(int pipe) {
    return std::uint64_t{1} << pipe;
}
}  // namespace

// The clamp keeps the loops below inside the fixed arrays where NDEBUG removes the assert; bottles
// past the limit are then left out.
HintSearch::HintSearch(const Board& board) : pipeCount_(std::min(board.PipeCount(), kMaxPipes)) {
    assert(board.PipeCount() <= kMaxPipes);
    for (int i = 0; i < pipeCount_; ++i) {
        for (int k = 0; k < kUnits; ++k) {
            // A colour index the arrays cannot hold reads as empty; boards this big get no plan anyway.
            const int color = board.pipes[i][k];
            const std::uint16_t slot =
                static_cast<std::uint16_t>(color >= 0 && color < kMaxColors ? color : kEmpty);
            units_[i] |= static_cast<std::uint64_t>(slot) << (16 * k);
        }
    }
    for (int i = 0; i < pipeCount_; ++i) {
        int filled = kUnits;
        while (filled > 0 && Unit(i, filled - 1) == kEmpty) --filled;
        top_[i] = TopOf(i, filled);
        SetRoom(i, kUnits - filled);
        if (filled > 0) {
            topBits_[top_[i].color] |= Bit(i);
            ++bottomCount_[Unit(i, 0)];
        }
        if (top_[i].run != kUnits && filled > 0) {
            ++unfinished_;
            movable_ |= Bit(i);
        }
    }
    score_ = board.GetScore();
    // A sum lets Search exchange one bottle's term without rehashing the others; unsigned
    // wraparound cancels out when the old term is subtracted.
    for (int i = 0; i < pipeCount_; ++i) hash_ += PipeHash(i, units_[i]);
}

std::uint64_t HintSearch::PipeHash(int pipe, std::uint64_t units) {
    // The finaliser of splitmix64: every bit of the bottle and its place reaches every bit.
    std::uint64_t z = units + (static_cast<std::uint64_t>(pipe) + 1) * 0x9E37'79B9'7F4A'7C15;
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EB;
    return z ^ (z >> 31);
}

// The keys rank as in PathList::Before: with equal board scores of 101, two moves beat three
// whatever their move scores.
void HintSearch::Found::Offer(const Found& other) {
    if (other.index < 0) return;
    // Later found wins a tie, as the stable sort puts it last.
    const bool worse = other.boardScore != boardScore ? other.boardScore < boardScore
                       : other.count != count         ? other.count > count
                                                      : other.moveScore < moveScore;
    if (index < 0 || !worse) *this = other;
}

inline HintSearch::Found HintSearch::AddPath(std::uint32_t prefix, const Move& move, int count, int moveScore,
                                             int boardScore) {
    // The index is the place in found order, which Finish hands to MovesFound, so the list must
    // not be reordered during a search.
    const std::size_t index = paths_->Add(prefix, move, count, moveScore, boardScore);
    return Found{static_cast<std::int64_t>(index), boardScore, count, moveScore};
}

// Stored counts and move scores start at the repeated board, so those of this prefix are added: a
// stored path of 3 moves worth 70, met at depth 2 with 30, becomes 5 moves worth 100. The board
// score is absolute and is taken as it is.
HintSearch::Found HintSearch::AddKnown(const Transpositions::Best& best, std::uint32_t prefix, int depth,
                                       int moveScore) {
    if (best.count == 0) return {};
    const auto moveAt = [&best](int k) {
        return Move{best.moves[3 * k], best.moves[3 * k + 1], best.moves[3 * k + 2]};
    };
    for (int k = 0; k + 1 < best.count; ++k) prefix = paths_->AddPrefix(prefix, moveAt(k));
    return AddPath(prefix, moveAt(best.count - 1), depth + best.count, moveScore + best.moveScore,
                   best.boardScore);
}

// Finds the run with one XOR: slots equal to the top colour turn to zero, so the highest set bit
// lies in the slot just under the run. With slots 5, 7, 7 from the bottom and filled = 3, only
// slot 0 differs, so run = 3 - 1 - 0 = 2.
HintSearch::Top HintSearch::TopOf(int pipe, int filled) const {
    if (filled == 0) return Top{kEmpty, 0, kUnits, 0};
    static constexpr std::uint64_t kLowSlots[kUnits + 1] = {0, 0xFFFF, 0xFFFF'FFFF, 0xFFFF'FFFF'FFFF,
                                                            ~std::uint64_t{0}};
    const int color = Unit(pipe, filled - 1);
    // Slots of another colour than the top one, below it: the highest of them ends the top run.
    const std::uint64_t other =
        (units_[pipe] ^ (static_cast<std::uint16_t>(color) * std::uint64_t{0x0001'0001'0001'0001})) &
        kLowSlots[filled];
    // Without the separate case, countl_zero(0) = 64 would give (63 - 64) / 16 = 0 and a run one
    // unit short.
    const int run = other == 0 ? filled : filled - 1 - (63 - std::countl_zero(other)) / 16;
    return Top{static_cast<std::int16_t>(color), static_cast<std::uint8_t>(run),
               static_cast<std::uint8_t>(kUnits - filled), run == filled};
}

inline void HintSearch::SetRoom(int pipe, int empty) {
    // Unrolled and free of branches: this runs twice per pour.
    const Bits bit = Bit(pipe);
    // The comparison becomes a mask of all ones or all zeros: empty = 2 sets the bottle's bit in
    // room_[0] and room_[1] and clears it in the other two.
    const auto member = [bit, empty](int k) { return bit & (Bits{0} - static_cast<Bits>(empty >= k)); };
    room_[0] = (room_[0] & ~bit) | member(1);
    room_[1] = (room_[1] & ~bit) | member(2);
    room_[2] = (room_[2] & ~bit) | member(3);
    room_[3] = (room_[3] & ~bit) | member(4);
}

void HintSearch::GetAllHints(int stepLeft, double deadline, const Clock& clock, int readEvery,
                             PathList& paths, Transpositions* transpositions) {
    transpositions_ = transpositions;
    if (transpositions_) transpositions_->Clear(pipeCount_);
    deadline_ = deadline;
    clock_ = &clock;
    readEvery_ = std::max(readEvery, 1);
    untilRead_ = 0;
    paths_ = &paths;
    pours_ = 0;
    reachedDeadline_ = false;
    // Search needs at least two steps because it leaves the last to LastStep; a limit of 1 or less
    // still tries one pour.
    if (stepLeft - 1 < 1) {
        LastStep(PathList::kRoot, 0, 0);
    } else {
        Search(stepLeft, PathList::kRoot, 0, 0);
    }
}

[[gnu::always_inline]] inline bool HintSearch::DeadlinePassed() {
    // With readEvery_ = 3 the clock is read on calls 1, 4 and 7; in between now_ is stale, so the
    // deadline can be noticed two calls late.
    if (--untilRead_ <= 0) ReadClock();
    if (now_ < deadline_) return false;
    reachedDeadline_ = true;
    return true;
}

// Call it before the pour changes score_ or bottomCount_. Pouring 2 units from a mixed bottle onto
// a one-colour bottle of the same colour with 2 empty units gives +1 for the source's lost run and
// +1 for the filled target.
inline int HintSearch::ScoreAfter(const Top& source, const Top& target) const {
    // Worked out from the two bottles the pour changes: the source loses a run unless it empties, the
    // target may fill up, and a bottom colour may appear or vanish.
    const bool wholeBottle = source.run + source.empty == kUnits;
    const bool sameColor = target.color == source.color;
    int score = score_;
    if (!wholeBottle) ++score;
    if (sameColor && target.oneRun && target.empty == source.run) ++score;
    // The emptied source gives up its bottom colour; this gains a point only if another bottle
    // also has it at the bottom, hence 2 with the source counted.
    if (wholeBottle && bottomCount_[source.color] >= 2) ++score;
    // A different colour means the target is empty, so the run becomes a new bottom, which costs a
    // point if some bottle already has that bottom colour.
    if (!sameColor && bottomCount_[source.color] >= 1) --score;
    return score;
}

void HintSearch::ReadClock() {
    untilRead_ = readEvery_;
    now_ = (*clock_)();
}

// Takes the lowest-numbered source that has a legal target, with its lowest target, and stops
// there. The tops alone give the score, so nothing needs undoing; without a legal pour the prefix
// adds no path.
[[gnu::always_inline]] inline HintSearch::Found HintSearch::LastStep(std::uint32_t prefix, int depth,
                                                                     int moveScore) {
    if (DeadlinePassed()) return {};
    for (Bits sources = movable_; sources != 0; sources &= sources - 1) {
        const int from = std::countr_zero(sources);
        const Top source = top_[from];
        const bool wholeBottle = source.run + source.empty == kUnits;
        Bits targets = topBits_[source.color];
        if (!wholeBottle) targets |= room_[kUnits - 1];
        targets &= room_[source.run - 1] & ~Bit(from);
        if (targets == 0) continue;
        const int to = std::countr_zero(targets);
        const Top& target = top_[to];
        ++pours_;
        int score = source.empty + 2 * source.run;
        if (target.color == source.color) score += wholeBottle ? 40 : 20;
        return AddPath(prefix, Move{from, to, score}, depth + 1, moveScore + score,
                       ScoreAfter(source, target));
    }
    return {};
}

HintSearch::Found HintSearch::Search(int stepLeft, std::uint32_t prefix, int depth, int moveScore) {
    if (DeadlinePassed()) return {};
    std::int64_t known = -1;
    if (transpositions_) {
        Transpositions::Best best;
        if (transpositions_->Find(hash_, stepLeft, units_.data(), best, known))
            return AddKnown(best, prefix, depth, moveScore);
    }
    Found found;
    for (Bits sources = movable_; sources != 0; sources &= sources - 1) {
        const int from = std::countr_zero(sources);
        const Top source = top_[from];
        const int color = source.color;
        const int run = source.run;
        const int empty = source.empty;
        const bool wholeBottle = run + empty == kUnits;
        // Same top colour, or empty unless the source is one run; the whole run must fit.
        Bits targets = topBits_[color];
        // Moving a one-colour bottle into an empty one would only swap their places, so empty
        // targets are for mixed sources.
        if (!wholeBottle) targets |= room_[kUnits - 1];
        targets &= room_[run - 1] & ~Bit(from);
        const int baseScore = empty + 2 * run;
        for (; targets != 0; targets &= targets - 1) {
            const int to = std::countr_zero(targets);
            const Top target = top_[to];
            ++pours_;
            const bool sameColor = target.color == color;
            const bool targetFills = sameColor && target.oneRun && target.empty == run;
            const int score = sameColor ? baseScore + (wholeBottle ? 40 : 20) : baseScore;
            const int nextMoveScore = moveScore + score;
            const int nextScore = ScoreAfter(source, target);
            // A source that empties and a target that fills each leave the count, while an empty
            // target joins it; a pour that does both of the first takes 2 off.
            const int nextUnfinished =
                unfinished_ - (wholeBottle ? 1 : 0) - (targetFills ? 1 : 0) + (sameColor ? 0 : 1);
            const Move move{from, to, score};
            // Every bottle would now be empty or full of one colour, so the remaining pours from
            // this board are not tried.
            if (nextUnfinished == 0) {
                found.Offer(AddPath(prefix, move, depth + 1, nextMoveScore, nextScore));
                return Finish(known, found, depth, moveScore);
            }

            // Pour in place, search on, and pour back. The last step reads only the bottles' tops,
            // the bit sets, the bottom counts and the score, so the units wait for a deeper search.
            const Bits savedMovable = movable_;
            const Bits savedColorBits = topBits_[color];
            const std::array<Bits, kUnits> savedRoom = room_;
            const int savedScore = score_;

            const int fromFilled = kUnits - empty - run;
            Top& newTarget = top_[to];
            if (sameColor) {
                newTarget.run = static_cast<std::uint8_t>(target.run + run);
            } else {
                newTarget =
                    Top{static_cast<std::int16_t>(color), static_cast<std::uint8_t>(run), target.empty, 1};
                movable_ |= Bit(to);
            }
            newTarget.empty = static_cast<std::uint8_t>(target.empty - run);
            if (targetFills) movable_ &= ~Bit(to);
            SetRoom(to, target.empty - run);
            SetRoom(from, empty + run);
            topBits_[color] = (savedColorBits | Bit(to)) & ~Bit(from);
            // The units below the poured run stay as they are.
            const Top fromAfter = TopOf(from, fromFilled);
            top_[from] = fromAfter;
            const int uncovered = fromAfter.color;
            if (uncovered != kEmpty) {
                topBits_[uncovered] |= Bit(from);
            } else {
                movable_ &= ~Bit(from);
            }
            if (wholeBottle) --bottomCount_[color];
            if (!sameColor) ++bottomCount_[color];
            score_ = nextScore;

            const std::uint32_t next = paths_->AddPrefix(prefix, move);
            if (stepLeft - 1 <= 1) {
                found.Offer(LastStep(next, depth + 1, nextMoveScore));
            } else {
                const std::uint64_t savedFromUnits = units_[from];
                const std::uint64_t savedToUnits = units_[to];
                const int savedUnfinished = unfinished_;
                // A full one-colour bottle is never a source, so run is at most 3 and the shift
                // stays below 64.
                const std::uint64_t runBits = (std::uint64_t{1} << (16 * run)) - 1;
                const std::uint64_t toMask = runBits << (16 * (kUnits - target.empty));
                // A slot of all ones is empty: fromFilled = 1 and run = 2 empty slots 1 and 2.
                units_[from] |= runBits << (16 * fromFilled);
                units_[to] =
                    (units_[to] & ~toMask) |
                    (toMask & (static_cast<std::uint16_t>(color) * std::uint64_t{0x0001000100010001}));
                unfinished_ = nextUnfinished;
                const std::uint64_t savedHash = hash_;
                if (transpositions_) {
                    hash_ += PipeHash(from, units_[from]) - PipeHash(from, savedFromUnits) +
                             PipeHash(to, units_[to]) - PipeHash(to, savedToUnits);
                }
                found.Offer(Search(stepLeft - 1, next, depth + 1, nextMoveScore));
                units_[from] = savedFromUnits;
                units_[to] = savedToUnits;
                unfinished_ = savedUnfinished;
                hash_ = savedHash;
            }

            // The uncovered colour differs from the poured one, so the source was not in this set
            // before the pour and clearing its bit restores it.
            if (uncovered != kEmpty) topBits_[uncovered] &= ~Bit(from);
            topBits_[color] = savedColorBits;
            room_ = savedRoom;
            top_[from] = source;
            top_[to] = target;
            movable_ = savedMovable;
            if (wholeBottle) ++bottomCount_[color];
            if (!sameColor) --bottomCount_[color];
            score_ = savedScore;
        }
    }
    return Finish(known, found, depth, moveScore);
}

HintSearch::Found HintSearch::Finish(std::int64_t known, const Found& found, int depth, int moveScore) {
    // A search the deadline cut short is not the board's whole story.
    if (known < 0 || reachedDeadline_) return found;
    if (found.index < 0) {
        transpositions_->Complete(known, nullptr, 0, 0, 0);
        return found;
    }
    std::array<Move, 256> moves;
    paths_->MovesFound(static_cast<std::size_t>(found.index), moves.data());
    // Only the part after this board is stored, so it fits any prefix that reaches the board: at
    // depth 2 a path of 5 moves keeps its last 3, less the prefix's move score.
    transpositions_->Complete(known, moves.data() + depth, found.count - depth, found.moveScore - moveScore,
                              found.boardScore);
    return found;
}

}  // namespace Tarnwick::Hint
