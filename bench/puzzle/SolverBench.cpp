// Solver speed: expanded nodes and boards per second on fixed board sets, memory per stored node, and
// the time to make a whole year of daily levels. Single thread throughout.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "puzzle/astar/AStar.h"
#include "puzzle/solver/BoardSearch.h"
#include "puzzle/solver/DrovakLevelGenerator.h"
#include "puzzle/solver/DrovakSolver.h"

using namespace Tarnwick::AStar;

namespace {

// Boards like the daily levels: 7 to 10 colours and 2 empty bottles.
std::vector<GameState> DailyBoards() {
    // The colour count cycles through 7, 8, 9 and 10 with the index, which gives 16 boards of each
    // size, from seeds 1000 to 1063.
    std::vector<GameState> boards;
    for (int k = 0; k < 64; ++k) {
        LevelRandom random(1000 + k);
        boards.push_back(
            DrovakLevelGenerator::InitGameState(DrovakLevelGenerator::RandomLevel(7 + k % 4, 2, random).ids));
    }
    return boards;
}

// The largest boards: 12 to 14 bottles, 2 of them empty.
std::vector<GameState> LargeBoards() {
    // Here 10, 11 and 12 colours take turns, 16 boards of each; with the two empty bottles that
    // makes 12, 13 and 14 bottles.
    std::vector<GameState> boards;
    for (int k = 0; k < 48; ++k) {
        LevelRandom random(5000 + k);
        boards.push_back(DrovakLevelGenerator::InitGameState(
            DrovakLevelGenerator::RandomLevel(10 + k % 3, 2, random).ids));
    }
    return boards;
}

// Runs one reused search over the whole set in each iteration and turns its counts into rates. The
// search's counters are read straight after each Solve, before the next board replaces them.
void SolveSet(benchmark::State& state, const std::vector<GameState>& boards) {
    BoardSearch search;
    std::size_t expanded = 0;
    std::size_t solvedBoards = 0;
    double worstBytesPerNode = 0;
    std::size_t largestSearch = 0;
    for (auto _ : state) {
        for (const GameState& board : boards) {
            const auto result = search.Solve(board);
            benchmark::DoNotOptimize(result.StepCount);
            expanded += search.ExpandedCount();
            // Counts each board tried, whether or not a solution was found, so boards/s is a rate
            // of searches finished.
            solvedBoards += 1;
            // Memory per node is taken from the search with the most nodes, not from the worst
            // ratio: after 1,000 nodes at 64 bytes each, a 500-node search at 100 bytes changes
            // nothing. Starting from zero also means the division never meets an empty search.
            if (search.NodeCount() > largestSearch) {
                largestSearch = search.NodeCount();
                worstBytesPerNode =
                    static_cast<double>(search.MemoryBytes()) / static_cast<double>(search.NodeCount());
            }
        }
    }
    // A rate counter is divided by the measured time when reported, so the plain total over all
    // iterations belongs here.
    state.counters["expanded/s"] =
        benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
    state.counters["boards/s"] =
        benchmark::Counter(static_cast<double>(solvedBoards), benchmark::Counter::kIsRate);
    state.counters["largest_search_nodes"] = static_cast<double>(largestSearch);
    state.counters["bytes/node(largest)"] = worstBytesPerNode;
}

void BM_SolveDailyBoards(benchmark::State& state) {
    static const auto boards = DailyBoards();
    SolveSet(state, boards);
}
BENCHMARK(BM_SolveDailyBoards)->Unit(benchmark::kMillisecond);

void BM_SolveLargeBoards(benchmark::State& state) {
    static const auto boards = LargeBoards();
    SolveSet(state, boards);
}
BENCHMARK(BM_SolveLargeBoards)->Unit(benchmark::kMillisecond);

// The generic engine on the same daily boards, for comparison.
void BM_SolveDailyBoardsGeneric(benchmark::State& state) {
    // Built from the same seeds as the set in BM_SolveDailyBoards, so the boards are identical and
    // the two results can be set side by side.
    static const auto boards = DailyBoards();
    // The engine is constructed from this solver, so the solver is declared first and outlives it.
    DrovakSolver solver;
    AStar<GameState, DrovakComparable> engine(solver);
    std::size_t boardsDone = 0;
    std::size_t loops = 0;
    for (auto _ : state) {
        for (const GameState& board : boards) {
            const auto result = engine.Solve(board);
            // The loop count of each result stands in for expanded nodes, and is reported under
            // the same counter name as in SolveSet.
            loops += static_cast<std::size_t>(result.UseLoop);
            ++boardsDone;
        }
    }
    state.counters["expanded/s"] =
        benchmark::Counter(static_cast<double>(loops), benchmark::Counter::kIsRate);
    state.counters["boards/s"] =
        benchmark::Counter(static_cast<double>(boardsDone), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveDailyBoardsGeneric)->Unit(benchmark::kMillisecond);

// One search that stores many nodes: a hard 14-bottle board with the loop limit lifted.
void BM_LargestSingleSearch(benchmark::State& state) {
    // Picks the board once, before the timed loop: 200 candidates with 12 colours and two empty
    // bottles are solved, and the one whose search stored the most nodes is kept. On a tie the
    // earlier seed stays.
    static const GameState board = [] {
        GameState hardest;
        std::size_t most = 0;
        BoardSearch probe;
        for (int k = 0; k < 200; ++k) {
            LevelRandom random(9000 + k);
            GameState candidate =
                DrovakLevelGenerator::InitGameState(DrovakLevelGenerator::RandomLevel(12, 2, random).ids);
            probe.Solve(candidate);
            // The comma joins both assignments under the one condition, so the record and its
            // board change together.
            if (probe.NodeCount() > most) most = probe.NodeCount(), hardest = candidate;
        }
        return hardest;
    }();
    BoardSearch search;
    std::size_t expanded = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.Solve(board).StepCount);
        expanded += search.ExpandedCount();
    }
    state.counters["expanded/s"] =
        benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
    // Read after the loop, so this describes the last search; each iteration solves the same
    // board.
    state.counters["stored_nodes"] = static_cast<double>(search.NodeCount());
    state.counters["bytes/node"] =
        static_cast<double>(search.MemoryBytes()) / static_cast<double>(search.NodeCount());
}
BENCHMARK(BM_LargestSingleSearch)->Unit(benchmark::kMillisecond);

// A whole year of daily levels (366 boards, drawn again until solvable), one core, no file writing.
void BM_DailyYear(benchmark::State& state) {
    // One iteration is the whole year, so the reported time is for 366 levels: 732 ms would mean 2
    // ms a level on average.
    for (auto _ : state)
        for (int day = 1; day <= 366; ++day)
            benchmark::DoNotOptimize(DrovakLevelGenerator::DailyLevel(2, day).minSteps);
}
BENCHMARK(BM_DailyYear)->Unit(benchmark::kMillisecond);

}  // namespace
