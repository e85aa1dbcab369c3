// The board manager: layout, the pour test, the board questions and the flat board.
#include <cmath>

#include "BoardTestRig.h"
#include "board/liquid/Cap.h"
#include "engine/core/Object.h"

namespace BoardTests {
namespace {

// n bottles: a level of n two-unit bottles of alternating colours (never complete).
std::vector<int> Bottles(int n) {
    // Even bottles read 0,0,1,2 and odd ones 0,0,2,1, so both the top and the bottom colour
    // alternate along the board.
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.insert(ids.end(), {0, 0, 1 + i % 2, 2 - i % 2});
    return ids;
}

TEST_F(BoardTest, LaysRowsOutByTheTable) {
    struct Case {
        // upper is the number of bottles in the first row. The expected spacing is 1060 divided by
        // that number, with 4 as the smallest divisor: 6 gives 176.67, while rows of 1 or 3 keep
        // 265.
        int n, upper;
        float spacing, leftmostX;
    };
    const Case cases[] = {{1, 1, 265, 0},
                          {4, 4, 265, -397.5f},
                          {5, 5, 212, -424},
                          {6, 3, 265, -265},
                          {7, 4, 265, -397.5f},
                          {8, 4, 265, -397.5f},
                          {9, 5, 212, -424},
                          {10, 5, 212, -424},
                          {11, 6, 176.67f, -441.67f},
                          {12, 6, 176.67f, -441.67f},
                          {14, 7, 151.43f, -454.29f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("bottles " + std::to_string(c.n));
        Load(Bottles(c.n));
        ASSERT_EQ(static_cast<int>(Board().Pipes.size()), c.n);
        // Half a bottle height is the y of a single row. From six bottles on, the two rows sit 280
        // above and 280 below that same height.
        const float b = Board().PipeRect().GetRect().height * 0.5f;
        const float upperY = c.n > 5 ? b + 280.0f : b;
        EXPECT_NEAR(At(0).initPos.x, c.leftmostX, 0.01f);
        EXPECT_NEAR(At(0).initPos.y, upperY, 0.01f);
        // A lone bottle has no neighbour to measure, and asking for At(1) would throw.
        if (c.upper > 1) {
            EXPECT_NEAR(At(1).initPos.x - At(0).initPos.x, c.spacing, 0.01f);
        }
        // The lower row keeps the upper row's spacing but is centred on its own count. Eleven
        // bottles split 6 and 5, so the lower row starts at -(5 - 1) * 176.67 / 2, about -353.3.
        if (c.n > 5) {
            const Pipe& firstLower = At(c.upper);
            EXPECT_NEAR(firstLower.initPos.y, b - 280.0f, 0.01f);
            const int lower = c.n - c.upper;
            EXPECT_NEAR(firstLower.initPos.x, -(lower - 1) * c.spacing * 0.5f, 0.01f);
        }
        // IDs run on from the upper row into the lower one and match the index in Pipes.
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(At(i).ID, i);
    }
}

TEST_F(BoardTest, ExtraBottleRelaysFiveAsTwoRowsOfThree) {
    Load(Bottles(5));
    Board().AddNewEmptyPipe();
    // Five bottles stand in one row 212 apart; laying out six gives two rows of three 265 apart,
    // hence -(3 - 1) * 265 / 2 = -265 for both leftmost bottles.
    Board().RangePipes();
    ASSERT_EQ(Board().Pipes.size(), 6u);
    EXPECT_EQ(At(5).ID, 5);
    EXPECT_FALSE(At(5).HasWater());
    EXPECT_NEAR(At(0).initPos.x, -265.0f, 0.01f);
    EXPECT_NEAR(At(3).initPos.x, -265.0f, 0.01f);
    EXPECT_GT(At(0).initPos.y, At(3).initPos.y);
    // No frame has run since the layout, so the added bottle must already stand at its place
    // instead of moving there later.
    EXPECT_EQ(At(5).Rect().LocalPosition(), At(5).initPos);
}

TEST_F(BoardTest, PourTestCases) {
    // Top runs: 0: 1 over 2,2 | 1: full of 1 | 2: empty | 3: 2,2 | 4: 1,1,1 | 5: 2 over 1 | 6: 1
    Load({0,      1, 2, 2, /**/ 1, 1, 1, 1, /**/ 0, 0, 0, 0,
          /**/ 0, 0, 2, 2, /**/ 0, 1, 1, 1, /**/ 0, 0, 2, 1,
          /**/ 0, 0, 0, 1});
    PipeManager& b = Board();
    EXPECT_FALSE(b.CheckCanPour(&At(0), &At(1))) << "onto a full bottle, even of the same colour";
    EXPECT_TRUE(b.CheckCanPour(&At(1), &At(2))) << "onto an empty bottle";
    EXPECT_FALSE(b.CheckCanPour(&At(2), &At(3))) << "from an empty bottle";
    EXPECT_FALSE(b.CheckCanPour(&At(0), &At(3))) << "colours differ";
    EXPECT_TRUE(b.CheckCanPour(&At(5), &At(3)));
    // The amount is the smaller of the top run and the free space: three units of colour 1 meet
    // three free units here.
    EXPECT_EQ(b.PourAmount(&At(4), &At(6)), 3);
    EXPECT_FALSE(b.CheckCanPour(nullptr, &At(2)));

    b.SetTapShow(true);
    // With the tap on, the source's bottom run is compared with the target's top. Bottle 0 ends in
    // colour 2 and now matches bottle 3, while bottle 5 ends in 1 and no longer does.
    EXPECT_TRUE(b.CheckCanPour(&At(0), &At(3))) << "the tap pours the bottom run";
    EXPECT_FALSE(b.CheckCanPour(&At(5), &At(3)));
    b.SetTapShow(false);
}

TEST_F(BoardTest, PourOfThreeIntoTwoFreeMovesTwo) {
    Load({0, 1, 1, 1, /**/ 0, 0, 1, 2});
    Pour(0, 1);
    // The move is recorded by the second tap, before any frame runs, and holds the units that
    // really go over: min(3, 2) = 2.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].count, 2);
    Settle();
    EXPECT_EQ(Runs(0), (std::vector<std::pair<int, int>>{{1, 1}}));
    // The two units join the colour 1 already on top, so the target has one run of three, not two
    // separate runs.
    EXPECT_EQ(Runs(1), (std::vector<std::pair<int, int>>{{1, 3}, {2, 1}}));
}

TEST_F(BoardTest, CompletedAtSetUpIsCappedAndCannotBeLifted) {
    Load({1, 1, 1, 1, /**/ 0, 0, 0, 2});
    EXPECT_EQ(At(0).status, Status::Completed);
    ASSERT_NE(At(0).cap, nullptr);
    EXPECT_TRUE(At(0).cap->GetObject().ActiveSelf());
    Tap(0);
    EXPECT_EQ(At(0).status, Status::Completed);
    EXPECT_EQ(Board().SellectedPipe, nullptr);
}

// CheckLose is stricter than CheckCanPour: a pour counts as a way out when the whole top run fits.
// In the partial case a run of three faces two free units and a run of two faces one, so the board
// is stuck although a tap would still pour.
TEST_F(BoardTest, StuckTest) {
    struct Case {
        const char* what;
        std::vector<int> ids;
        bool stuck;
    };
    const Case cases[] = {
        {"an empty bottle is never stuck", {0, 0, 0, 0, 1, 2, 1, 2}, false},
        {"a whole top run fits", {0, 1, 2, 2, 0, 0, 1, 2}, false},
        {"only a partial pour fits", {0, 1, 1, 1, 0, 0, 1, 1}, true},
        {"nothing matches", {0, 1, 2, 2, 0, 2, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.ids);
        EXPECT_EQ(Board().CheckLose(), c.stuck);
    }
}

TEST_F(BoardTest, FlatBoardListsEmptyUnitsFirstThenRunsTopDown) {
    Load({0, 2, 1, 1, /**/ 0, 0, 0, 0, /**/ 3, 3, 3, 3});
    EXPECT_EQ(Board().PipesToIntArr(), (std::vector<int>{0, 2, 1, 1, 0, 0, 0, 0, 3, 3, 3, 3}));
    // The extra bottle comes through the level play, into its model and onto the screen.
    play.AddEmptyBottle();
    // Three bottles give 12 entries, and the empty one adds four zeros.
    EXPECT_EQ(Board().PipesToIntArr().size(), 16u);
    EXPECT_EQ(Board().Pipes.size(), 4u);
}

TEST_F(BoardTest, FlatBoardHoldsAPourThatHasNotFlowedYet) {
    // The move is on the stack the moment the pour starts; a save then must not lose its units.
    Load({0, 0, 1, 2, /**/ 0, 0, 0, 1});
    Pour(1, 0);
    ASSERT_EQ(At(1).status, Status::Preparing);
    // The unit already counts for the target and is gone from the source, although the pouring
    // bottle is still Preparing. The same list after settling shows that it is not counted twice.
    EXPECT_EQ(Board().PipesToIntArr(), (std::vector<int>{0, 1, 1, 2, 0, 0, 0, 0}));
    Settle();
    EXPECT_EQ(Board().PipesToIntArr(), (std::vector<int>{0, 1, 1, 2, 0, 0, 0, 0}));
}

TEST_F(BoardTest, PropsWaitForFlyingBottlesNotLiftedOnes) {
    Load({0, 0, 1, 1, /**/ 0, 0, 0, 0});
    Tap(0);
    EXPECT_TRUE(Board().CheckCanUseTool()) << "merely lifted";
    Tap(1);
    EXPECT_FALSE(Board().CheckCanUseTool()) << "flying to the target";
    // After 1.45 seconds the target is at rest while the source is still on its way back, so the
    // answer has to depend on the pouring bottle too.
    Run(0.2f + 1.2f + 0.05f);
    ASSERT_EQ(At(0).status, Status::Returning);
    EXPECT_TRUE(At(1).status == Status::Normal);
    EXPECT_FALSE(Board().CheckCanUseTool()) << "flying back";
    Settle();
    EXPECT_TRUE(Board().CheckCanUseTool());
}

TEST_F(BoardTest, WinComesOnTheReturnOfTheBottleThatCompletedTheBoard) {
    Load({0, 0, 1, 1, /**/ 0, 0, 1, 1});
    Pour(0, 1);
    // The board counts as sorted early in the pour, but the recorder adds the win when
    // pouringPipeCount is back to 0. The three stages are checked apart: committed, completed, at
    // rest.
    Run(0.25f);
    EXPECT_TRUE(Board().CheckWin()) << "the pour that sorts the board is won as it is committed";
    Run(1.2f);
    EXPECT_EQ(At(1).status, Status::Completed);
    EXPECT_EQ(wins, 0) << "the pouring bottle is not back yet";
    Settle();
    EXPECT_EQ(wins, 1);
    Settle();
    EXPECT_EQ(wins, 1) << "a level is won once";
}

// With no bottles nothing is left unsorted, so the win test holds without a single pour.
TEST_F(BoardTest, EmptyLevelIsWon) {
    Load({});
    EXPECT_TRUE(Board().Pipes.empty());
    EXPECT_TRUE(Board().CheckWin());
}

TEST_F(BoardTest, SkinSetsUnitHeightAndMaskPixelsFromItsMask) {
    // The skin is set before loading, so the bottles are built at its height. A unit is 0.213 of
    // the mask height: 330 gives 70.29 and 380 gives 80.94.
    Board().SetPipeStandard(3);
    EXPECT_EQ(PipeManager::PipeTexHeight, 330);
    EXPECT_EQ(PipeManager::PipeTexWidth, 122);
    EXPECT_EQ(PipeManager::PipePixels.size(), 330u * 122u);
    EXPECT_NEAR(Board().UnitHeight, 330 * 0.213f, 0.01f);
    EXPECT_NEAR(Board().EmptyAngle, 110.9f, 0.01f);
    Load({0, 0, 1, 1});
    EXPECT_NEAR(At(0).Rect().Size().y, 330.0f, 0.5f);
    // Changing the skin must also resize bottles already on the board, not just those of the next
    // load.
    Board().ChangePipesSkin(0);
    EXPECT_NEAR(At(0).Rect().Size().y, 380.0f, 0.5f);
    EXPECT_NEAR(Board().UnitHeight, 380 * 0.213f, 0.01f);
}

TEST_F(BoardTest, TapPropShowsTapsOnBottlesThatCanPourAndHintsOnTargets) {
    Load({0, 0, 1, 2, /**/ 0, 0, 0, 0, /**/ 1, 1, 1, 1, /**/ 0, 0, 0, 1});
    Board().SetTapShow(true);
    EXPECT_TRUE(At(0).tap->ActiveSelf());
    EXPECT_FALSE(At(1).tap->ActiveSelf()) << "empty";
    EXPECT_FALSE(At(2).tap->ActiveSelf()) << "completed";
    // Lifting bottle 0 marks the others as targets for its bottom colour 2: the empty one accepts
    // it, the full one and the one topped with 1 refuse. The lifted bottle itself gets no mark.
    Tap(0);
    EXPECT_FALSE(At(0).check->ActiveSelf());
    EXPECT_FALSE(At(0).cross->ActiveSelf());
    EXPECT_TRUE(At(1).check->ActiveSelf());
    EXPECT_TRUE(At(2).cross->ActiveSelf());
    EXPECT_TRUE(At(3).cross->ActiveSelf()) << "bottom colour 2 onto 1";
    // A second tap on the same bottle puts it down without a pour, and the hints must go with it.
    Tap(0);
    EXPECT_FALSE(At(1).check->ActiveSelf());
}

}  // namespace
}  // namespace BoardTests
