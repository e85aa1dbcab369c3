// Speed of the hint planner's 8-pour search: pours explored per second on daily-style boards, the
// plain copying search for comparison, and a pass over every shipped level's starting board that
// counts how many finish within the hint button's 0.25 s.
//   drovak_bench_puzzle --benchmark_filter=Hint
//   drovak_bench_puzzle --benchmark_filter=HintShippedBoards   (prints one line per slow board)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "../../../tests/puzzle/hint/ReferenceHintPlanner.h"
#include "puzzle/hint/HintHandler.h"
#include "puzzle/level/LevelFile.h"

using Tarnwick::Hint::Board;
using Tarnwick::Hint::HintHandler;
using Tarnwick::Hint::PathList;

namespace {

// As a time budget this never runs out, so a search given it ends only when its work is done.
constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr int kBoardsPerSize = 12;

// `colors` full bottles of shuffled units and two empty bottles, in level order (top unit first).
std::vector<int> DailyStyleIds(int colors, unsigned seed) {
    std::vector<int> units;
    // Each colour is added four times, a full bottle's worth. With 7 colours that is 28 units, and
    // the 8 zeros below bring the list to 36 ids, or 9 bottles.
    for (int color = 1; color <= colors; ++color) units.insert(units.end(), 4, color);
    std::mt19937 random(seed);
    std::shuffle(units.begin(), units.end(), random);
    // Added after the shuffle, so the empty places stay together at the end as two whole bottles.
    units.insert(units.end(), 8, 0);
    return units;
}

// The log callback is replaced with one that does nothing, so writing messages is not part of the
// measured time.
HintHandler QuietPlanner(const std::vector<int>& ids) {
    HintHandler planner = HintHandler::FromLevelIds(ids);
    planner.SetLog([](const std::string&) {});
    return planner;
}

void BM_HintRun8(benchmark::State& state) {
    const int colors = static_cast<int>(state.range(0));
    std::vector<HintHandler> planners;
    for (int b = 0; b < kBoardsPerSize; ++b)
        planners.push_back(QuietPlanner(DailyStyleIds(colors, 1000 + b)));
    PathList paths;
    double pours = 0, searchSeconds = 0;
    for (auto _ : state) {
        for (HintHandler& planner : planners) {
            // The same planners and path list serve every iteration, so building boards stays
            // outside the timing.
            planner.Run(8, kForever, paths);
            pours += static_cast<double>(planner.LastRun().pours);
            searchSeconds += planner.LastRun().searchSeconds;
        }
    }
    // The total is divided by the 12 boards here and by the number of iterations through the flag,
    // which leaves the pours of one board in one run.
    state.counters["pours/board"] =
        benchmark::Counter(pours / kBoardsPerSize, benchmark::Counter::kAvgIterations);
    state.counters["pours/s"] = benchmark::Counter(pours, benchmark::Counter::kIsRate);
    // Divides by the planner's own search time, while the counter above uses the time of the whole
    // loop. The small floor keeps a zero time from dividing.
    state.counters["search pours/s"] = pours / std::max(searchSeconds, 1e-9);
}
BENCHMARK(BM_HintRun8)->DenseRange(7, 10)->Unit(benchmark::kMillisecond);

// The plain search: a board and a path copied at every pour.
void BM_HintRun8Plain(benchmark::State& state) {
    const HintHandler planner = QuietPlanner(DailyStyleIds(static_cast<int>(state.range(0)), 1000));
    double pours = 0;
    for (auto _ : state) {
        // The clock passed in stands still at 0, so together with the endless budget no deadline
        // can cut the plain search short.
        const auto paths = HintTest::ReferenceRun(planner.initBoard, 8, kForever, [] { return 0.0; });
        benchmark::DoNotOptimize(paths.data());
    }
    // The plain search returns paths but no count, so HintHandler runs the same board once after
    // the loop, off the clock. Its pours times the iterations stand for the work done, which holds
    // as long as both searches explore the same pours. A copy is used because planner is const.
    HintHandler counter = planner;
    PathList paths;
    counter.Run(8, kForever, paths);
    pours = static_cast<double>(counter.LastRun().pours) * static_cast<double>(state.iterations());
    state.counters["pours/s"] = benchmark::Counter(pours, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HintRun8Plain)->Arg(8)->Unit(benchmark::kMillisecond);

std::vector<std::filesystem::path> ShippedLevels() {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = std::filesystem::path(DROVAK_SOURCE_DIR) / "assets" / "levels";
    std::error_code error;
    // With the error code a missing folder gives an empty range, not an exception, and the caller
    // then reports that there are no levels.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the order of boards and printed lines the
    // same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

// Each shipped board at its start, as the hint button runs it: 8 pours within 0.25 s on the real clock.
void BM_HintShippedBoards(benchmark::State& state) {
    struct Shipped {
        std::string name;
        std::vector<int> ids;
    };
    std::vector<Shipped> boards;
    for (const auto& file : ShippedLevels()) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        LevelData level;
        std::string error;
        if (Tarnwick::Utility::LevelFile::TryRead(text.str(), level, error)) {
            boards.push_back({file.filename().string(), level.ids});
        } else {
            // A file that cannot be read is named on stderr and left out, so the "boards" counter
            // covers only levels that were parsed.
            std::fprintf(stderr, "%s: %s\n", file.filename().c_str(), error.c_str());
        }
    }
    // The median and maximum below index into lists with one entry per board, so they need at
    // least one.
    if (boards.empty()) {
        state.SkipWithError("no shipped levels under assets/levels");
        return;
    }
    for (auto _ : state) {
        int inBudget = 0, withPaths = 0, dailyInBudget = 0, daily = 0;
        std::vector<double> pours, seconds;
        for (const Shipped& board : boards) {
            HintHandler planner = QuietPlanner(board.ids);
            PathList paths;
            // Counted apart from the deadline: a board that is cut off can still add to "with a
            // hint".
            if (planner.Run(8, 0.25, paths)) ++withPaths;
            const HintHandler::RunStats& run = planner.LastRun();
            // Searching back from position 0 can match only at the start, so this is a prefix
            // test. The result is then added as 0 or 1.
            const bool isDaily = board.name.rfind("C_", 0) == 0;
            daily += isDaily;
            if (!run.reachedDeadline) {
                ++inBudget;
                dailyInBudget += isDaily;
            } else {
                std::fprintf(stderr, "%s: cut off after %.0f pours\n", board.name.c_str(),
                             static_cast<double>(run.pours));
            }
            pours.push_back(static_cast<double>(run.pours));
            seconds.push_back(run.totalSeconds);
        }
        // The two lists are sorted separately, so after this the same index no longer means the
        // same board.
        std::sort(pours.begin(), pours.end());
        std::sort(seconds.begin(), seconds.end());
        double totalPours = 0, totalSeconds = 0;
        for (double p : pours) totalPours += p;
        for (double s : seconds) totalSeconds += s;
        state.counters["boards"] = static_cast<double>(boards.size());
        state.counters["in 0.25 s"] = inBudget;
        state.counters["daily"] = daily;
        state.counters["daily in 0.25 s"] = dailyInBudget;
        state.counters["with a hint"] = withPaths;
        // With an even number of boards this is the upper of the two middle values: for 4 boards,
        // index 2, the third smallest.
        state.counters["median pours"] = pours[pours.size() / 2];
        state.counters["max pours"] = pours.back();
        state.counters["max s"] = seconds.back();
        state.counters["pours/s"] = totalPours / std::max(totalSeconds, 1e-9);
    }
}
// One pass is fixed because each board has its own limit on the real clock. The counters are
// assigned, not added up, so they describe a single pass.
BENCHMARK(BM_HintShippedBoards)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
