#include "puzzle/hint/HintSearch.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace Tarnwick::Hint {

namespace {
constexpr int kUnits = Board::kUnits;
constexpr int kEmpty = Board::kEmpty;

constexpr std::uint64_t Bit(int pipe) { return std::uint64_t{1} << pipe; }
}  // namespace

HintSearch::HintSearch(const Board& board) : pipeCount_(std::min(board.PipeCount(), kMaxPipes)) {
    assert(board.PipeCount() <= kMaxPipes);
    for (int i = 0; i < pipeCount_; ++i) {
        for (int k = 0; k < kUnits; ++k) {
            // A colour index the arrays cannot hold reads as empty; boards this big get no plan anyway.
            const int color = board.pipes[i][k];
            units_[i * kUnits + k] = static_cast<std::int16_t>(color >= 0 && color < kMaxColors ? color : kEmpty);
        }
    }
    for (int i = 0; i < pipeCount_; ++i) {
        int empty = 0;
        while (empty < kUnits && units_[i * kUnits + kUnits - 1 - empty] == kEmpty) ++empty;
        top_[i].empty = static_cast<std::uint8_t>(empty);
        RecomputeTop(i);
        for (int k = 1; k <= empty; ++k) room_[k] |= Bit(i);
        if (empty < kUnits) {
            topBits_[top_[i].color] |= Bit(i);
            ++bottomCount_[units_[i * kUnits]];
        }
        if (top_[i].run != kUnits && empty != kUnits) {
            ++unfinished_;
            movable_ |= Bit(i);
        }
    }
    score_ = board.GetScore();
}

void HintSearch::RecomputeTop(int pipe) {
    Top& top = top_[pipe];
    const int filled = kUnits - top.empty;
    if (filled == 0) {
        top.color = kEmpty;
        top.run = 0;
        top.oneRun = 0;
        return;
    }
    const std::int16_t* units = &units_[pipe * kUnits];
    const std::int16_t color = units[filled - 1];
    int run = 1;
    while (run < filled && units[filled - 1 - run] == color) ++run;
    top.color = color;
    top.run = static_cast<std::uint8_t>(run);
    top.oneRun = run == filled;
}

void HintSearch::GetAllHints(int stepLeft, double deadline, const Clock& clock, int readEvery, PathList& paths) {
    deadline_ = deadline;
    clock_ = &clock;
    readEvery_ = std::max(readEvery, 1);
    untilRead_ = 0;
    paths_ = &paths;
    pours_ = 0;
    reachedDeadline_ = false;
    if (stepLeft - 1 < 1) {
        LastStep(PathList::kRoot, 0, 0);
    } else {
        Search(stepLeft, PathList::kRoot, 0, 0);
    }
}

bool HintSearch::DeadlinePassed() {
    if (--untilRead_ <= 0) {
        untilRead_ = readEvery_;
        now_ = (*clock_)();
    }
    if (now_ < deadline_) return false;
    reachedDeadline_ = true;
    return true;
}

inline int HintSearch::ScoreAfter(const Top& source, const Top& target) const {
    // Worked out from the two bottles the pour changes: the source loses a run unless it empties, the
    // target may fill up, and a bottom colour may appear or vanish.
    const bool wholeBottle = source.run + source.empty == kUnits;
    const bool sameColor = target.color == source.color;
    int score = score_;
    if (!wholeBottle) ++score;
    if (sameColor && target.oneRun && target.empty == source.run) ++score;
    if (wholeBottle && bottomCount_[source.color] >= 2) ++score;
    if (!sameColor && bottomCount_[source.color] >= 1) --score;
    return score;
}

inline void HintSearch::LastStep(std::uint32_t prefix, int depth, int moveScore) {
    if (DeadlinePassed()) return;
    for (Bits sources = movable_; sources != 0; sources &= sources - 1) {
        const int from = std::countr_zero(sources);
        const Top source = top_[from];
        const bool wholeBottle = source.run + source.empty == kUnits;
        Bits targets = topBits_[source.color];
        if (!wholeBottle) targets |= room_[kUnits];
        targets &= room_[source.run] & ~Bit(from);
        if (targets == 0) continue;
        const int to = std::countr_zero(targets);
        const Top& target = top_[to];
        ++pours_;
        int score = source.empty + 2 * source.run;
        if (target.color == source.color) score += wholeBottle ? 40 : 20;
        paths_->Add(prefix, Move{from, to, score}, depth + 1, moveScore + score, ScoreAfter(source, target));
        return;
    }
}

void HintSearch::Search(int stepLeft, std::uint32_t prefix, int depth, int moveScore) {
    if (DeadlinePassed()) return;
    for (Bits sources = movable_; sources != 0; sources &= sources - 1) {
        const int from = std::countr_zero(sources);
        const Top source = top_[from];
        const int color = source.color;
        const int run = source.run;
        const int empty = source.empty;
        const bool wholeBottle = run + empty == kUnits;
        // Same top colour, or empty unless the source is one run; the whole run must fit.
        Bits targets = topBits_[color];
        if (!wholeBottle) targets |= room_[kUnits];
        targets &= room_[run] & ~Bit(from);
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
            const int nextUnfinished =
                unfinished_ - (wholeBottle ? 1 : 0) - (targetFills ? 1 : 0) + (sameColor ? 0 : 1);
            const Move move{from, to, score};
            if (nextUnfinished == 0) {
                paths_->Add(prefix, move, depth + 1, nextMoveScore, nextScore);
                return;
            }

            // Pour in place, search on, and pour back.
            const Bits savedMovable = movable_;
            const Bits savedColorBits = topBits_[color];
            const int savedScore = score_;
            const int savedUnfinished = unfinished_;

            std::int16_t* targetUnits = &units_[to * kUnits + (kUnits - target.empty)];
            std::int16_t* sourceUnits = &units_[from * kUnits + (kUnits - empty - run)];
            for (int k = 0; k < run; ++k) {
                targetUnits[k] = static_cast<std::int16_t>(color);
                sourceUnits[k] = kEmpty;
            }
            Top& newTarget = top_[to];
            if (sameColor) {
                newTarget.run = static_cast<std::uint8_t>(target.run + run);
            } else {
                newTarget = Top{static_cast<std::int16_t>(color), static_cast<std::uint8_t>(run), target.empty, 1};
                movable_ |= Bit(to);
            }
            newTarget.empty = static_cast<std::uint8_t>(target.empty - run);
            if (targetFills) movable_ &= ~Bit(to);
            for (int k = target.empty - run + 1; k <= target.empty; ++k) room_[k] &= ~Bit(to);
            for (int k = empty + 1; k <= empty + run; ++k) room_[k] |= Bit(from);
            topBits_[color] = (savedColorBits | Bit(to)) & ~Bit(from);
            top_[from].empty = static_cast<std::uint8_t>(empty + run);
            RecomputeTop(from);
            const int uncovered = top_[from].color;
            if (uncovered != kEmpty) {
                topBits_[uncovered] |= Bit(from);
            } else {
                movable_ &= ~Bit(from);
            }
            if (wholeBottle) --bottomCount_[color];
            if (!sameColor) ++bottomCount_[color];
            score_ = nextScore;
            unfinished_ = nextUnfinished;

            const std::uint32_t next = paths_->AddPrefix(prefix, move);
            if (stepLeft - 1 <= 1) {
                LastStep(next, depth + 1, nextMoveScore);
            } else {
                Search(stepLeft - 1, next, depth + 1, nextMoveScore);
            }

            for (int k = 0; k < run; ++k) {
                targetUnits[k] = kEmpty;
                sourceUnits[k] = static_cast<std::int16_t>(color);
            }
            if (uncovered != kEmpty) topBits_[uncovered] &= ~Bit(from);
            topBits_[color] = savedColorBits;
            for (int k = target.empty - run + 1; k <= target.empty; ++k) room_[k] |= Bit(to);
            for (int k = empty + 1; k <= empty + run; ++k) room_[k] &= ~Bit(from);
            top_[from] = source;
            top_[to] = target;
            movable_ = savedMovable;
            if (wholeBottle) ++bottomCount_[color];
            if (!sameColor) --bottomCount_[color];
            score_ = savedScore;
            unfinished_ = savedUnfinished;
        }
    }
}

}  // namespace Tarnwick::Hint
