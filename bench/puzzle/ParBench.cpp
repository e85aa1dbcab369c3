// True par: the fewest pours, proved, on 100 random boards of 12 and of 14 colours with 2 empty
// bottles (the producer's shuffle, fixed seeds). Reports the mean and worst time a board and the most
// memory one search held; single thread.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "puzzle/proof/PourSearch.h"
#include "puzzle/solver/DrovakLevelGenerator.h"

using Tarnwick::AStar::DrovakLevelGenerator;
using Tarnwick::AStar::LevelRandom;
using Tarnwick::Proof::PourSearch;
using Tarnwick::Proof::SearchOutcome;

namespace {

// Each board has its own generator, seeded with the base plus its index, so a base of 120000 uses
// seeds 120000 to 120099 and any one board can be made again without the others.
std::vector<std::vector<int>> RandomBoards(int colors, std::uint64_t seedBase) {
    std::vector<std::vector<int>> boards;
    for (int k = 0; k < 100; ++k) {
        LevelRandom random(seedBase + static_cast<std::uint64_t>(k));
        boards.push_back(DrovakLevelGenerator::RandomLevel(colors, 2, random).ids);
    }
    return boards;
}

void ParSet(benchmark::State& state, const std::vector<std::vector<int>>& boards) {
    PourSearch search(4'000'000);
    double worst = 0;
    double total = 0;
    std::size_t peak = 0;
    std::size_t mostBoards = 0;
    int unsolvable = 0;
    int unknown = 0;
    long runs = 0;
    for (auto _ : state) {
        // Reset on each pass, so these two counts describe the last pass over the boards, while
        // the times, the run count and the peaks build up over all passes.
        unsolvable = unknown = 0;
        for (const auto& ids : boards) {
            // Each search is timed on its own, since the benchmark's timer sees only the whole
            // pass and could not give a worst board. Boards that end as NoWay or Unknown count
            // towards the mean and the worst too.
            const auto start = std::chrono::steady_clock::now();
            const auto result = search.Fewest(ids);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(result.pours);
            worst = std::max(worst, ms);
            total += ms;
            ++runs;
            peak = std::max(peak, search.PeakBytes());
            mostBoards = std::max(mostBoards, result.boards);
            if (result.outcome == SearchOutcome::NoWay) ++unsolvable;
            if (result.outcome == SearchOutcome::Unknown) ++unknown;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["mean_ms"] = total / static_cast<double>(runs);
    state.counters["worst_ms"] = worst;
    state.counters["peak_search_MB"] = static_cast<double>(peak) / 1e6;
    // On Linux ru_maxrss is in kilobytes, hence 1e3 here against 1e6 for the byte count above. It
    // is the high-water mark of the whole process, so it also includes any benchmark that ran
    // earlier.
    state.counters["process_maxrss_MB"] = static_cast<double>(usage.ru_maxrss) / 1e3;
    state.counters["most_boards"] = static_cast<double>(mostBoards);
    state.counters["no_way"] = unsolvable;
    state.counters["unknown"] = unknown;
}

void BM_Par12Colours(benchmark::State& state) {
    // Static, so the boards are made once, before the timed loop, and kept if the function is
    // called again.
    static const auto boards = RandomBoards(12, 120000);
    ParSet(state, boards);
}
// One iteration is enough: it already covers 100 boards, and ParSet gathers its own mean and worst
// from them.
BENCHMARK(BM_Par12Colours)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Par14Colours(benchmark::State& state) {
    static const auto boards = RandomBoards(14, 140000);
    ParSet(state, boards);
}
BENCHMARK(BM_Par14Colours)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
