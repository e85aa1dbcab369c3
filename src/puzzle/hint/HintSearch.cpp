#include "puzzle/hint/HintSearch.h"

#include <algorithm>

namespace Tarnwick::Hint {

namespace {
constexpr int kUnits = Board::kUnits;
constexpr int kEmpty = Board::kEmpty;
}  // namespace

HintSearch::HintSearch(const Board& board) : pipeCount_(board.PipeCount()) {
    units_.resize(static_cast<std::size_t>(pipeCount_) * kUnits);
    top_.resize(pipeCount_);
    run_.resize(pipeCount_);
    empty_.resize(pipeCount_);
    oneRun_.resize(pipeCount_);
    int colors = 0;
    for (int i = 0; i < pipeCount_; ++i) {
        for (int k = 0; k < kUnits; ++k) {
            units_[i * kUnits + k] = board.pipes[i][k];
            colors = std::max(colors, board.pipes[i][k] + 1);
        }
    }
    bottomCount_.assign(colors, 0);
    for (int i = 0; i < pipeCount_; ++i) {
        empty_[i] = board.GetTopEmptyCount(i);
        RecomputeTop(i);
        if (empty_[i] < kUnits) ++bottomCount_[units_[i * kUnits]];
        if (!board.PipeFinished(i)) ++unfinished_;
    }
    score_ = board.GetScore();
}

void HintSearch::RecomputeTop(int pipe) {
    const int filled = kUnits - empty_[pipe];
    if (filled == 0) {
        top_[pipe] = kEmpty;
        run_[pipe] = 0;
        oneRun_[pipe] = 0;
        return;
    }
    const int* units = &units_[pipe * kUnits];
    const int color = units[filled - 1];
    int run = 1;
    while (run < filled && units[filled - 1 - run] == color) ++run;
    top_[pipe] = color;
    run_[pipe] = run;
    oneRun_[pipe] = run == filled;
}

void HintSearch::GetAllHints(int stepLeft, double deadline, const Clock& clock, PathList& paths) {
    deadline_ = deadline;
    clock_ = &clock;
    paths_ = &paths;
    pours_ = 0;
    reachedDeadline_ = false;
    Search(stepLeft, PathList::kRoot, 0, 0);
}

void HintSearch::Search(int stepLeft, std::uint32_t prefix, int depth, int moveScore) {
    if ((*clock_)() >= deadline_) {
        reachedDeadline_ = true;
        return;
    }
    const int n = pipeCount_;
    const bool lastStep = stepLeft - 1 < 1;
    for (int from = 0; from < n; ++from) {
        const int run = run_[from];
        const int empty = empty_[from];
        // Empty, or full of one colour: nothing to pour.
        if (run == kUnits || empty == kUnits) continue;
        const int color = top_[from];
        const bool wholeBottle = run + empty == kUnits;
        const int baseScore = empty + 2 * run;
        for (int to = 0; to < n; ++to) {
            if (to == from) continue;
            const bool sameColor = top_[to] == color;
            if (!sameColor && (wholeBottle || empty_[to] != kUnits)) continue;
            if (empty_[to] < run) continue;
            ++pours_;
            const int score = sameColor ? baseScore + (wholeBottle ? 40 : 20) : baseScore;
            const int nextMoveScore = moveScore + score;
            // The board after the pour, worked out from the two bottles it changes: the source loses a
            // run unless it empties, the target may fill up, and a bottom colour may appear or vanish.
            const bool targetFills = sameColor && oneRun_[to] && empty_[to] == run;
            int nextScore = score_ + (wholeBottle ? 0 : 1) + (targetFills ? 1 : 0);
            if (wholeBottle && bottomCount_[color] >= 2) ++nextScore;
            if (!sameColor && bottomCount_[color] >= 1) --nextScore;
            const int nextUnfinished = unfinished_ - (wholeBottle ? 1 : 0) - (targetFills ? 1 : 0) + (sameColor ? 0 : 1);
            const Move move{from, to, score};
            if (lastStep || nextUnfinished == 0) {
                paths_->Add(prefix, move, depth + 1, nextMoveScore, nextScore);
                return;
            }

            // Pour in place, search on, and pour back.
            const int saved[8] = {top_[from], run_[from], empty_[from], oneRun_[from],
                                  top_[to],   run_[to],   empty_[to],   oneRun_[to]};
            const int savedScore = score_;
            const int savedUnfinished = unfinished_;
            int* target = &units_[to * kUnits + (kUnits - empty_[to])];
            int* source = &units_[from * kUnits + (kUnits - empty - run)];
            for (int k = 0; k < run; ++k) {
                target[k] = color;
                source[k] = kEmpty;
            }
            if (sameColor) {
                run_[to] += run;
            } else {
                top_[to] = color;
                run_[to] = run;
                oneRun_[to] = 1;
            }
            empty_[to] -= run;
            empty_[from] += run;
            RecomputeTop(from);
            if (wholeBottle) --bottomCount_[color];
            if (!sameColor) ++bottomCount_[color];
            score_ = nextScore;
            unfinished_ = nextUnfinished;

            Search(stepLeft - 1, paths_->AddPrefix(prefix, move), depth + 1, nextMoveScore);

            for (int k = 0; k < run; ++k) {
                target[k] = kEmpty;
                source[k] = color;
            }
            top_[from] = saved[0];
            run_[from] = saved[1];
            empty_[from] = saved[2];
            oneRun_[from] = static_cast<std::uint8_t>(saved[3]);
            top_[to] = saved[4];
            run_[to] = saved[5];
            empty_[to] = saved[6];
            oneRun_[to] = static_cast<std::uint8_t>(saved[7]);
            if (wholeBottle) ++bottomCount_[color];
            if (!sameColor) --bottomCount_[color];
            score_ = savedScore;
            unfinished_ = savedUnfinished;
        }
    }
}

}  // namespace Tarnwick::Hint
