#pragma once
// HintHandler: the planner behind the hint prop. It copies the board into its own model (colours as
// the player sees them, indexed by first appearance), explores pour sequences depth-first up to a step
// limit and a deadline, scores the board each one reaches and sorts them; the best is last and the
// caller plays its first pour. The clock and the log line's sink can be replaced, for tests and tools.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/hint/Board.h"
#include "puzzle/hint/HintColor.h"
#include "puzzle/hint/HintPipe.h"
#include "puzzle/hint/HintSearch.h"
#include "puzzle/hint/PathList.h"

namespace Tarnwick::Hint {

class HintHandler {
  public:
    using Clock = HintSearch::Clock;
    using LogSink = std::function<void(const std::string&)>;

    // Plans longer than this are cut to it: the search goes one call deeper per pour.
    static constexpr int kMaxMoveLimit = 64;
    // Boards with more bottles get no plan.
    static constexpr int kMaxPipes = HintSearch::kMaxPipes;

    // Colour values in order of first appearance; a colour's position is its index.
    std::vector<HintColor> colors;
    Board initBoard;

    // One entry per on-screen bottle, in the board's bottle order.
    explicit HintHandler(const std::vector<HintPipe>& pipes);
    // A level file's board: 4 colour ids per bottle, top unit first, 0 for empty.
    static HintHandler FromLevelIds(const std::vector<int>& ids);

    // The colour's index in `colors` (exact equality), appending it when new.
    int GetColorIndex(const HintColor& color);

    // Explores up to `moveLimit` pours for at most `timeLimit` seconds, leaves the found paths in
    // `paths` sorted best last, and answers whether there is one.
    bool Run(int moveLimit, double timeLimit, PathList& paths);

    // Seconds since the program started; the default clock.
    static double RealTime();
    // The search tests its deadline on entry to every call; it reads this clock on every call, or
    // every `readEvery` calls when reading it costs more than a node. The default clock is read every
    // kRealTimeReadEvery calls, a few microseconds of search.
    void SetClock(Clock clock, int readEvery = 1);
    static constexpr int kRealTimeReadEvery = 16;
    // On (the default), a board met again with the same pours left is not searched again: `paths` then
    // holds fewer paths, but the same best one. Off, every path the rules keep is listed.
    void SetMergeTranspositions(bool on) { mergeTranspositions_ = on; }
    // The default sink writes the line to standard output.
    void SetLog(LogSink log) { log_ = std::move(log); }

    // What the last Run did, for benchmarks and tools.
    struct RunStats {
        std::uint64_t pours = 0;
        bool reachedDeadline = false;
        // Boards met again and not searched again.
        std::uint64_t transpositions = 0;
        double searchSeconds = 0.0;
        double totalSeconds = 0.0;
    };
    const RunStats& LastRun() const { return lastRun_; }

  private:
    void Log(const std::string& line) const;

    Clock clock_;
    int readEvery_ = kRealTimeReadEvery;
    LogSink log_;
    RunStats lastRun_;
    bool mergeTranspositions_ = true;
    Transpositions transpositions_;
};

}  // namespace Tarnwick::Hint
