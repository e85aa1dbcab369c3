// Speed of the hint planner's 8-pour search: pours explored per second on daily-style boards, the
// plain copying search for comparison, and passes over every shipped level's starting board and over
// 1,000 random 14-bottle boards that count how many finish within the hint button's 0.25 s.
//   drovak_bench_puzzle --benchmark_filter=Hint
//   drovak_bench_puzzle --benchmark_filter=HintShippedBoards   (prints one line per slow board)
//   drovak_bench_puzzle --benchmark_filter=HintSameBest        (minutes: every shipped start and the
//       random boards searched in full, the best path compared with the merged search's)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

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

// Arguments: colours, then 1 to merge transpositions (as the button does), 0 to list every path.
void BM_HintRun8(benchmark::State& state) {
    const int colors = static_cast<int>(state.range(0));
    std::vector<HintHandler> planners;
    for (int b = 0; b < kBoardsPerSize; ++b) {
        planners.push_back(QuietPlanner(DailyStyleIds(colors, 1000 + b)));
        planners.back().SetMergeTranspositions(state.range(1) != 0);
    }
    PathList paths;
    double pours = 0, searchSeconds = 0;
    for (auto _ : state) {
        for (HintHandler& planner : planners) {
            planner.Run(8, kForever, paths);
            pours += static_cast<double>(planner.LastRun().pours);
            searchSeconds += planner.LastRun().searchSeconds;
        }
    }
    state.counters["pours/board"] =
        benchmark::Counter(pours / kBoardsPerSize, benchmark::Counter::kAvgIterations);
    state.counters["pours/s"] = benchmark::Counter(pours, benchmark::Counter::kIsRate);
    state.counters["search pours/s"] = pours / std::max(searchSeconds, 1e-9);
}
BENCHMARK(BM_HintRun8)->ArgsProduct({{7, 8, 9, 10, 12}, {0, 1}})->Unit(benchmark::kMillisecond);

// The plain search: a board and a path copied at every pour.
void BM_HintRun8Plain(benchmark::State& state) {
    const HintHandler planner = QuietPlanner(DailyStyleIds(static_cast<int>(state.range(0)), 1000));
    double pours = 0;
    for (auto _ : state) {
        const auto paths = HintTest::ReferenceRun(planner.initBoard, 8, kForever, [] { return 0.0; });
        benchmark::DoNotOptimize(paths.data());
    }
    HintHandler counter = planner;
    counter.SetMergeTranspositions(false);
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

struct Shipped {
    std::string name;
    std::vector<int> ids;
};

std::vector<Shipped> ShippedBoards() {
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
            std::fprintf(stderr, "%s: %s\n", file.filename().c_str(), error.c_str());
        }
    }
    return boards;
}

// 14 bottles: 12 colours shuffled over 12 of them, two empty.
std::vector<Shipped> RandomBoards14() {
    std::vector<Shipped> boards;
    for (unsigned seed = 1; seed <= 1000; ++seed)
        boards.push_back({"random " + std::to_string(seed), DailyStyleIds(12, 7000 + seed)});
    return boards;
}

// Each board at its start, as the hint button runs it: 8 pours within 0.25 s on the real clock.
// Argument 0: the shipped levels; 1: the random 14-bottle boards.
void BM_HintShippedBoards(benchmark::State& state) {
    const std::vector<Shipped> boards = state.range(0) == 0 ? ShippedBoards() : RandomBoards14();
    if (boards.empty()) {
        state.SkipWithError("no shipped levels under assets/levels");
        return;
    }
    for (auto _ : state) {
        int inBudget = 0, withPaths = 0, dailyInBudget = 0, daily = 0;
        std::vector<double> pours, seconds;
        std::string slowest;
        for (const Shipped& board : boards) {
            HintHandler planner = QuietPlanner(board.ids);
            PathList paths;
            if (planner.Run(8, 0.25, paths)) ++withPaths;
            const HintHandler::RunStats& run = planner.LastRun();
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
            if (seconds.empty() || run.totalSeconds > *std::max_element(seconds.begin(), seconds.end()))
                slowest = board.name;
            seconds.push_back(run.totalSeconds);
        }
        std::sort(pours.begin(), pours.end());
        std::sort(seconds.begin(), seconds.end());
        double totalPours = 0, totalSeconds = 0;
        for (double p : pours) totalPours += p;
        for (double s : seconds) totalSeconds += s;
        std::fprintf(stderr, "slowest: %s, %.1f ms\n", slowest.c_str(), seconds.back() * 1000.0);
        state.counters["boards"] = static_cast<double>(boards.size());
        state.counters["in 0.25 s"] = inBudget;
        state.counters["daily"] = daily;
        state.counters["daily in 0.25 s"] = dailyInBudget;
        state.counters["with a hint"] = withPaths;
        state.counters["median pours"] = pours[pours.size() / 2];
        state.counters["max pours"] = pours.back();
        state.counters["max s"] = seconds.back();
        state.counters["pours/s"] = totalPours / std::max(totalSeconds, 1e-9);
    }
}
BENCHMARK(BM_HintShippedBoards)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// No timing: every shipped start and random 14-bottle board searched in full both ways, listing every
// path and merging transpositions; the best paths must be the same. Boards go to a few threads, since
// the full search of a big board takes seconds.
void BM_HintSameBest(benchmark::State& state) {
    std::vector<Shipped> boards = ShippedBoards();
    for (Shipped& board : RandomBoards14()) boards.push_back(std::move(board));
    for (auto _ : state) {
        std::atomic<std::size_t> next{0};
        std::atomic<int> same{0}, differ{0};
        const auto work = [&] {
            PathList all, merged;
            for (std::size_t i; (i = next++) < boards.size();) {
                HintHandler every = QuietPlanner(boards[i].ids);
                every.SetMergeTranspositions(false);
                HintHandler fast = QuietPlanner(boards[i].ids);
                const bool found = every.Run(8, kForever, all);
                const bool foundFast = fast.Run(8, kForever, merged);
                if (found == foundFast && (!found || all.back() == merged.back())) {
                    ++same;
                } else {
                    ++differ;
                    std::fprintf(stderr, "%s: the best paths differ\n", boards[i].name.c_str());
                }
            }
        };
        const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 4, 1u, 4u);
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
        for (std::thread& t : pool) t.join();
        state.counters["boards"] = static_cast<double>(boards.size());
        state.counters["same best"] = same.load();
        state.counters["differ"] = differ.load();
    }
}
BENCHMARK(BM_HintSameBest)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
