/*
 * Checks the solver's flat board, the command that pours and takes back, the listing of following
 * boards, and the plain Move record. Results of pours are mostly compared as ToString text, which
 * names each unit from the bottom up, with 0 for an empty one, and so shows where it landed.
 */
#include <gtest/gtest.h>

#include "puzzle/state/Command.h"
#include "puzzle/state/GameHelper.h"
#include "puzzle/state/GameState.h"
#include "puzzle/state/Move.h"

using Tarnwick::AStar::Command;
using Tarnwick::AStar::GameHelper;
using Tarnwick::AStar::GameState;

namespace {

// Bottles given bottom unit first.
GameState Board(const std::vector<std::vector<int>>& bottles) {
    GameState state(static_cast<int>(bottles.size()));
    for (std::size_t i = 0; i < bottles.size(); ++i) state.SetWater(static_cast<int>(i), bottles[i]);
    return state;
}

}  // namespace

TEST(GameState, BottleQueries) {
    const GameState state = Board({{}, {1, 1, 2, 2}, {3, 3, 3, 3}, {1, 2}, {4}});
    struct Case {
        int pipe, empty, top;
    };
    for (const Case c : {Case{0, 4, 0}, Case{1, 0, 2}, Case{2, 0, 4}, Case{3, 2, 1}, Case{4, 3, 1}}) {
        EXPECT_EQ(state.EmptyNum(c.pipe), c.empty) << c.pipe;
        EXPECT_EQ(state.TopNum(c.pipe), c.top) << c.pipe;
    }
    // An empty bottle matches any top colour, and two empty bottles match each other.
    EXPECT_TRUE(state.IsTopSame(0, 0 + 1));
    EXPECT_TRUE(state.IsTopSame(2, 0));
    EXPECT_TRUE(Board({{}, {}}).IsTopSame(0, 1));
    EXPECT_TRUE(state.IsTopSame(1, 3));
    EXPECT_FALSE(state.IsTopSame(1, 2));
    // Indexes past the end are held to the last unit or bottle, not wrapped round: unit 9 of
    // bottle 1 reads as unit 3, a 2, and bottle 8 as bottle 4.
    EXPECT_EQ(state.WaterColor(1, 9), 2);
    EXPECT_EQ(state.WaterColor(state.PipeNums + 3, 0), 4);
    EXPECT_EQ(state.WaterColor(3, 1), 2);
}

TEST(GameState, TextForms) {
    const GameState state = Board({{1, 1, 2}, {3, 3, 3, 3}});
    EXPECT_EQ(state.ToString(), "1,1,2,0;3,3,3,3;");
    testing::internal::CaptureStdout();
    state.LogState();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "{{1,1,2,0,}, {3,3,3,3,}, }\n");
}

TEST(GameState, PourUndoAndSwap) {
    GameState state = Board({{1, 2, 2}, {}, {3, 2}});
    const GameState before = state.Copy();
    Command pour(0, 1, 2);
    pour.Do(state);
    EXPECT_EQ(state.ToString(), "1,0,0,0;2,2,0,0;3,2,0,0;");
    pour.Undo(state);
    EXPECT_EQ(state, before);
    // Undo has put the 2s back, so this pour starts from the same board; bottle 2 goes from 3, 2
    // to 3, 2, 2, 2.
    Command onto(0, 2, 2);
    onto.Do(state);
    EXPECT_EQ(state.ToString(), "1,0,0,0;0,0,0,0;3,2,2,2;");
    state.SwapPipe(0, 2);
    EXPECT_EQ(state.ToString(), "3,2,2,2;0,0,0,0;1,0,0,0;");
}

TEST(GameState, EqualityAndHashFollowContent) {
    GameState a = Board({{1, 2}, {2}});
    GameState b = a.Copy();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // Only the copy is changed; were its storage shared with a, the two would still be equal.
    b.State[1] = 0;
    EXPECT_NE(a, b);
    EXPECT_NE(a, Board({{1, 2}}));
    EXPECT_EQ(std::hash<GameState>{}(a), a.GetHashCode());
}

TEST(GameState, IsFinished) {
    EXPECT_TRUE(GameState(0).IsFinished());
    EXPECT_TRUE(Board({{}, {}}).IsFinished());
    EXPECT_TRUE(Board({{1, 1, 1, 1}, {}, {2, 2, 2, 2}}).IsFinished());
    // One colour is not enough: the 1s must also fill the bottle.
    EXPECT_FALSE(Board({{1, 1}, {}}).IsFinished());
    EXPECT_FALSE(Board({{1, 1, 1, 2}}).IsFinished());
}

TEST(GameHelper, SuccessorsPourWholeRunsInSourceMajorOrder) {
    // Bottle 0: 1 under 2,2; bottle 1: full of 3; bottle 2: 2; bottle 3: empty.
    const GameState state = Board({{1, 2, 2}, {3, 3, 3, 3}, {2}, {}});
    // Bottle 1 is not a source, because a completed bottle is left alone even though the empty
    // bottle 3 could take it.
    std::vector<std::string> got;
    for (const GameState& next : GameHelper::AvavilablePour(state)) got.push_back(next.ToString());
    const std::vector<std::string> expected = {
        "1,0,0,0;3,3,3,3;2,2,2,0;0,0,0,0;",  // 0 -> 2
        "1,0,0,0;3,3,3,3;2,0,0,0;2,2,0,0;",  // 0 -> 3
        "1,2,2,2;3,3,3,3;0,0,0,0;0,0,0,0;",  // 2 -> 0
        "1,2,2,0;3,3,3,3;0,0,0,0;2,0,0,0;",  // 2 -> 3
    };
    EXPECT_EQ(got, expected);
}

TEST(GameHelper, NoSplitRunsAndNothingWhenStuck) {
    // The run of three 2s does not fit the single free slot of bottle 1.
    EXPECT_TRUE(GameHelper::AvavilablePour(Board({{1, 2, 2, 2}, {3, 3, 2}})).empty());
    EXPECT_TRUE(GameHelper::AvavilablePour(Board({{1, 1, 1, 1}, {}})).empty());
    // Both bottles are full, so there is no slot to pour into.
    EXPECT_TRUE(GameHelper::AvavilablePour(Board({{1, 2, 1, 2}, {2, 1, 2, 1}})).empty());
}

TEST(Move, ConstructsEmptyOrFull) {
    const Move empty;
    EXPECT_EQ(empty, Move(0, 0, 0, false));
    const Move pour(2, 5, 3, true);
    EXPECT_EQ(pour.from, 2);
    EXPECT_EQ(pour.to, 5);
    EXPECT_EQ(pour.count, 3);
    EXPECT_TRUE(pour.tap);
}
