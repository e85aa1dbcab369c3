/*
 * Tests the pour solver from its scoring up to whole generated levels. Hand-built boards pin down
 * the heuristic, the hint path and the level file order, then random and daily levels check what
 * the generator promises. The last tests run BoardSearch and the generic A* engine on the same
 * boards and compare results, with the generic engine as the reference.
 */
#include <gtest/gtest.h>

#include "puzzle/astar/AStar.h"
#include "puzzle/solver/BoardSearch.h"
#include "puzzle/solver/DrovakComparable.h"
#include "puzzle/solver/DrovakLevelGenerator.h"
#include "puzzle/solver/DrovakSolver.h"

using namespace Tarnwick::AStar;
template <typename S, typename C>
using Engine = Tarnwick::AStar::AStar<S, C>;

namespace {

// Each inner list runs from the bottom unit up, the reverse of level ids, and may be shorter than
// four.
GameState Board(const std::vector<std::vector<int>>& bottles) {
    GameState state(static_cast<int>(bottles.size()));
    for (std::size_t i = 0; i < bottles.size(); ++i) state.SetWater(static_cast<int>(i), bottles[i]);
    return state;
}

// Builds a new solver and engine for each call, so no search state carries over from one board to
// the next.
AStarResult<GameState> GenericSolve(const GameState& board) {
    DrovakSolver solver;
    Engine<GameState, DrovakComparable> engine(solver);
    return engine.Solve(board);
}

}  // namespace

TEST(DrovakComparable, Heuristic) {
    EXPECT_EQ(DrovakComparable::Heuristic(Board({{}, {}})), 0);
    // The 6 equals the colour changes inside the bottles, three in each. Two finished bottles give
    // -2 below, so the estimate can drop under zero.
    EXPECT_EQ(DrovakComparable::Heuristic(Board({{1, 2, 1, 2}, {2, 1, 2, 1}, {}, {}})), 6);
    EXPECT_EQ(DrovakComparable::Heuristic(Board({{1, 1}, {1, 1}})), 1);
    EXPECT_EQ(DrovakComparable::Heuristic(Board({{1, 1, 1, 1}, {}, {2, 2, 2, 2}})), -2);
    const DrovakComparable node(Board({{1, 2}, {2, 1}}), 3, 1);
    EXPECT_EQ(node.H(), 2);
    // F is the cost 3 passed in plus H of 2.
    EXPECT_EQ(node.F(), 5);
    EXPECT_EQ(node.GetHashCode(), node.current.GetHashCode() + 2047637482u);
}

TEST(DrovakLevelGenerator, HintPathAndBoardOrder) {
    EXPECT_TRUE(DrovakLevelGenerator::GetHintPath({Board({{1}})}).empty());
    const GameState a = Board({{1, 2}, {}, {2}});
    GameState b = a.Copy();
    b.DoPour(0, 2, 1);
    GameState c = b.Copy();
    c.DoPour(2, 1, 2);
    // Each pair of neighbouring states gives one pour as source and target, counted from 1: bottle
    // 0 to 2 becomes 1, 3 and bottle 2 to 1 becomes 3, 2. A single state has no pair, hence the
    // empty path above.
    EXPECT_EQ(DrovakLevelGenerator::GetHintPath({a, b, c}), (std::vector<int>{1, 3, 3, 2}));
    // File order is top unit first, so 0, 0, 2, 1 turns into 1, 2 from the bottom. The ninth id
    // does not fill a bottle of four and is dropped.
    const GameState fromFile = DrovakLevelGenerator::InitGameState({0, 0, 2, 1, 0, 0, 0, 0, 9});
    EXPECT_EQ(fromFile.ToString(), "1,2,0,0;0,0,0,0;");
}

TEST(DrovakLevelGenerator, RandomLevelAndSolvedBoards) {
    LevelRandom random(7);
    EXPECT_EQ(DrovakLevelGenerator::RandomLevel(1, 0, random).ids, (std::vector<int>{1, 1, 1, 1}));
    const auto level = DrovakLevelGenerator::RandomLevel(8, 2, random);
    // Eight colours and two empties make ten bottles of four ids; the empties come last, as the
    // final eight zeros.
    ASSERT_EQ(level.ids.size(), 40u);
    for (int color = 1; color <= 8; ++color)
        EXPECT_EQ(std::count(level.ids.begin(), level.ids.end(), color), 4);
    EXPECT_TRUE(std::all_of(level.ids.end() - 8, level.ids.end(), [](int v) { return v == 0; }));

    DrovakLevelGenerator::Level solved;
    solved.ids = {1, 1, 1, 1, 0, 0, 0, 0};
    DrovakLevelGenerator::GetMinSteps(solved);
    EXPECT_EQ(solved.minSteps, 0);
    EXPECT_TRUE(solved.hintPath.empty());

    DrovakLevelGenerator::Level stuck;
    // Both bottles are full and none is empty, so no pour exists and the search ends in its first
    // loop. A minSteps of -1 marks this, while 0 means already sorted.
    stuck.ids = {1, 2, 1, 2, 2, 1, 2, 1};
    const auto result = DrovakLevelGenerator::GetMinSteps(stuck);
    EXPECT_EQ(stuck.minSteps, -1);
    EXPECT_TRUE(stuck.hintPath.empty());
    EXPECT_EQ(result.UseLoop, 1);
}

TEST(DrovakLevelGenerator, DailyLevelsAreSolvableAndReproducible) {
    for (int day : {1, 2, 60}) {
        const auto level = DrovakLevelGenerator::DailyLevel(42, day);
        const std::size_t bottles = level.ids.size() / 4;
        EXPECT_GE(bottles, 9u);
        EXPECT_LE(bottles, 12u);
        EXPECT_GE(level.minSteps, 1);
        // The path stores two bottle numbers for each pour.
        EXPECT_EQ(level.hintPath.size(), 2u * static_cast<std::size_t>(level.minSteps));
        EXPECT_EQ(DrovakLevelGenerator::DailyLevel(42, day).ids, level.ids);
    }
    EXPECT_NE(DrovakLevelGenerator::DailyLevel(42, 5).ids, DrovakLevelGenerator::DailyLevel(43, 5).ids);
}

// The packed engine must make exactly the generic engine's search: same path, same loop count.
TEST(BoardSearch, SameSearchAsTheGenericEngine) {
    int solvedBoards = 0;
    int unsolvedBoards = 0;
    // One instance serves all seeds, so state left over from an earlier board would show up as a
    // mismatch.
    BoardSearch fast;
    for (int seed = 0; seed < 72; ++seed) {
        LevelRandom random(static_cast<std::uint64_t>(seed));
        const int colors =
            seed < 20 ? random.Range(2, 5) : (seed < 60 ? random.Range(7, 9) : random.Range(10, 12));
        // Every seventh seed gets a single empty bottle, which leaves less room to pour.
        const int empties = seed % 7 == 0 ? 1 : 2;
        const auto level = DrovakLevelGenerator::RandomLevel(colors, empties, random);
        const GameState board = DrovakLevelGenerator::InitGameState(level.ids);
        ASSERT_TRUE(BoardSearch::Fits(board));
        const auto expected = GenericSolve(board);
        const auto got = fast.Solve(board);
        ASSERT_EQ(got.Success, expected.Success) << seed;
        // Equal loop counts show that both engines did the same amount of searching, which an
        // equal path alone would not.
        EXPECT_EQ(got.UseLoop, expected.UseLoop) << seed;
        EXPECT_EQ(got.StepCount, expected.StepCount) << seed;
        EXPECT_EQ(got.TotalCost, expected.TotalCost) << seed;
        EXPECT_EQ(got.Path, expected.Path) << seed;
        (expected.Success ? solvedBoards : unsolvedBoards)++;
    }
    // Guards against a set of boards that exercises only one outcome.
    EXPECT_GT(solvedBoards, 30);
    EXPECT_GT(unsolvedBoards, 0);
}

TEST(BoardSearch, LoopLimitAndBoardsItLeavesToTheGenericEngine) {
    LevelRandom random(3);
    const GameState board =
        DrovakLevelGenerator::InitGameState(DrovakLevelGenerator::RandomLevel(6, 2, random).ids);
    BoardSearch fast;
    fast.SetMaxLoop(5);
    DrovakSolver solver;
    Engine<GameState, DrovakComparable> engine(solver);
    // Both engines need the same limit, or their loop counts could not be compared.
    engine.SetMaxLoop(5);
    const auto got = fast.Solve(board);
    EXPECT_FALSE(got.Success);
    EXPECT_EQ(got.UseLoop, engine.Solve(board).UseLoop);

    EXPECT_FALSE(BoardSearch::Fits(GameState(17)));
    EXPECT_FALSE(BoardSearch::Fits(Board({{0, 1}})));  // a hole under liquid
    std::vector<std::vector<int>> many;
    for (int color = 1; color <= 16; ++color) many.push_back({color});
    // Sixteen bottles of sixteen colours are refused, yet with one removed the board fits.
    EXPECT_FALSE(BoardSearch::Fits(Board(many)));
    many.pop_back();
    EXPECT_TRUE(BoardSearch::Fits(Board(many)));
    // Colour ids far apart solve exactly like small ones.
    const GameState wide = Board({{900, 7, 900}, {7, 7, 900}, {7, 900}, {}});
    // Each of the two colours has four units here, enough to fill one bottle.
    EXPECT_EQ(DrovakLevelGenerator::Solve(wide).Path, GenericSolve(wide).Path);
}
