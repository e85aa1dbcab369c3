/*
 * Turns on-screen runs or level ids into the planner's board and runs one timed search on it. Both
 * ways in meet in the constructor, which numbers the colours and stacks the units; FromLevelIds
 * first groups its ids into runs. Run then hands the board, an absolute deadline and the clock to
 * HintSearch, sorts the paths found and logs the best. The transposition table is a member handed
 * to each search that merges, while the figures in lastRun_ start afresh with every Run.
 */
#include "puzzle/hint/HintHandler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace Tarnwick::Hint {

namespace {
// A steady clock does not jump when the system time is changed, so deadlines measured from here
// hold.
const auto kProgramStart = std::chrono::steady_clock::now();
}  // namespace

double HintHandler::RealTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
}

HintHandler::HintHandler(const std::vector<HintPipe>& pipes) : clock_(&HintHandler::RealTime) {
    initBoard.pipes.reserve(pipes.size());
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        Board::Pipe units{Board::kEmpty, Board::kEmpty, Board::kEmpty, Board::kEmpty};
        int filled = 0;
        bool overfull = false;
        // Runs are listed top first; the model fills from the bottom.
        for (auto run = pipes[i].runs.rbegin(); run != pipes[i].runs.rend(); ++run) {
            if (run->count <= 0) continue;
            // Catches a run lying above an already full bottle. Leaving before GetColorIndex means
            // a colour found only in left-out runs gets no index.
            if (filled == Board::kUnits) {
                overfull = true;
                break;
            }
            const int index = GetColorIndex(run->color);
            for (int k = 0; k < run->count; ++k) {
                // Catches a run that crosses the rim: 3 units with a run of 2 above them keep one
                // unit of that run.
                if (filled == Board::kUnits) {
                    overfull = true;
                    break;
                }
                units[filled++] = index;
            }
        }
        if (overfull)
            Log("HintHandler: bottle " + std::to_string(i) +
                " holds more than 4 units; the top ones are left out");
        initBoard.pipes.push_back(units);
    }
}

HintHandler HintHandler::FromLevelIds(const std::vector<int>& ids) {
    // The same runs the screen stacks for a level (top first, empty units skipped).
    std::vector<HintPipe> pipes(ids.size() / Board::kUnits);
    for (std::size_t b = 0; b < pipes.size(); ++b) {
        // Starting at 0, which no filled unit has, makes the first liquid of each bottle open a
        // new run, so back() has a run to read.
        int previous = 0;
        for (int k = 0; k < Board::kUnits; ++k) {
            const int id = ids[b * Board::kUnits + k];
            // Skipped without touching `previous`, so ids 3 0 3 0 become one run of 2.
            if (id == 0) continue;
            if (id == previous) {
                ++pipes[b].runs.back().count;
            } else {
                pipes[b].runs.push_back(HintPipe::Run{HintColor::FromColorId(id), 1});
                previous = id;
            }
        }
    }
    return HintHandler(pipes);
}

void HintHandler::SetClock(Clock clock, int readEvery) {
    if (clock) {
        clock_ = std::move(clock);
        // At least 1, so that the interval between clock reads is a positive number of calls.
        readEvery_ = std::max(readEvery, 1);
    } else {
        clock_ = &HintHandler::RealTime;
        readEvery_ = kRealTimeReadEvery;
    }
}

// Colours are only appended, so an index already stored in the board keeps its meaning. Two
// colours differing slightly in one component count as separate liquids.
int HintHandler::GetColorIndex(const HintColor& color) {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (colors[i] == color) return static_cast<int>(i);
    }
    colors.push_back(color);
    return static_cast<int>(colors.size() - 1);
}

bool HintHandler::Run(int moveLimit, double timeLimit, PathList& paths) {
    const double start = clock_();
    // Reset before the bottle check, so a refused board reports zeros and not the previous run's
    // figures.
    lastRun_ = RunStats{};
    paths.Clear(moveLimit);
    if (initBoard.PipeCount() > kMaxPipes) {
        Log("HintHandler: " + std::to_string(initBoard.PipeCount()) + " bottles are too many to plan for");
        return false;
    }
    if (moveLimit > kMaxMoveLimit) {
        Log("HintHandler: a plan of " + std::to_string(moveLimit) + " pours is cut to " +
            std::to_string(kMaxMoveLimit));
    }
    // A time limit that is not a number would never expire.
    if (std::isnan(timeLimit)) timeLimit = 0.0;

    HintSearch search(initBoard);
    // The deadline is a point on the clock: a start at 12.5 with a limit of 2 seconds gives 14.5.
    search.GetAllHints(std::min(moveLimit, kMaxMoveLimit), start + timeLimit, clock_, readEvery_, paths,
                       mergeTranspositions_ ? &transpositions_ : nullptr);
    lastRun_.pours = search.Pours();
    // With merging off the search does not get the table, so its hit count would say nothing about
    // this run.
    lastRun_.transpositions = mergeTranspositions_ ? transpositions_.Hits() : 0;
    lastRun_.reachedDeadline = search.ReachedDeadline();
    lastRun_.searchSeconds = clock_() - start;
    // Sorting comes after searchSeconds is taken and before totalSeconds, so the difference
    // between them is its cost. It must also precede the log line, which reads the best path from
    // the back.
    paths.Sort();
    lastRun_.totalSeconds = clock_() - start;

    if (!paths.empty()) {
        char used[32];
        std::snprintf(used, sizeof used, "%.3f", lastRun_.totalSeconds);
        Log(std::string("HintHandler: ") + used + " s, paths: " + std::to_string(paths.size()) +
            ", best: " + paths.back().ToString());
    }
    return !paths.empty();
}

void HintHandler::Log(const std::string& line) const {
    if (log_) {
        log_(line);
    } else {
        std::printf("%s\n", line.c_str());
    }
}

}  // namespace Tarnwick::Hint
