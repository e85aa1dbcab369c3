// The bottle's pour: its timeline and states, tilt, several pours into one bottle, finishing pours at
// once, the tap prop's bottom pour and hidden colours.
#include <cmath>
#include <random>

#include "BoardTestRig.h"
#include "board/liquid/Cap.h"
#include "board/liquid/WaterLine.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace BoardTests {
namespace {

// Folds an angle above 180 down by a full turn, so a lean has a sign the tests can compare: 340
// becomes -20, while 20 stays 20.
float Tilt(Pipe& pipe) {
    float z = pipe.Rect().LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// Each group of four ids in Load is one bottle read from top to bottom, with 0 for an empty unit.
// Bottle 0 gives its two units of 1 to bottle 1, which has 1 on top and two units free. The checks
// stand on either side of each change of state: 0.2 s of flight, 0.6 s of flow per unit (1.2 s
// here) and 0.2 s for the return.
TEST_F(BoardTest, PourOfTwoTakesFlightFlowAndReturnWithItsStates) {
    Load({0, 0, 1, 1, /**/ 0, 0, 1, 2, /**/ 0, 0, 0, 2});
    Tap(0);
    EXPECT_EQ(At(0).status, Status::Selected);
    Tap(1);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].from, 0);
    EXPECT_EQ(moves[0].to, 1);
    EXPECT_EQ(moves[0].count, 2);
    EXPECT_FALSE(moves[0].tap);
    EXPECT_EQ(At(0).status, Status::Preparing);
    EXPECT_EQ(At(1).status, Status::Receiving);
    EXPECT_EQ(PipeManager::pouringPipeCount, 1);
    EXPECT_EQ(Board().SellectedPipe, nullptr);
    EXPECT_EQ(Runs(1), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}})) << "credited only when it flows";

    // Still inside the 0.2 s flight; the next step brings the clock to 0.25 s, just after the flow
    // has begun.
    Run(0.15f);
    EXPECT_EQ(At(0).status, Status::Preparing);
    Run(0.1f);
    EXPECT_EQ(At(0).status, Status::Pouring);
    // Two units play sfx_pour_2; the single-unit pours further down are heard as sfx_pour_1.
    EXPECT_EQ(sounds.back(), Tarnwick::Utility::AudioClipEnum::sfx_pour_2);
    EXPECT_TRUE(At(1).waterLine->GetObject().ActiveSelf());
    Run(1.1f);  // 1.35 s
    EXPECT_EQ(At(0).status, Status::Pouring);
    Run(0.1f);  // 1.45 s: the flow (0.2 + 1.2) is over
    EXPECT_EQ(At(0).status, Status::Returning);
    // The target is released when the flow ends, while the source is still on its way back.
    EXPECT_FALSE(At(1).waterLine->GetObject().ActiveSelf());
    EXPECT_EQ(At(1).status, Status::Normal);
    Run(0.1f);  // 1.55 s
    // The source counts as pouring until it stands in its place again, so the counter falls at 1.6
    // s and not at 1.4 s, when the flow stops.
    EXPECT_EQ(PipeManager::pouringPipeCount, 1);
    Run(0.1f);  // 1.65 s: back after 0.2 + 1.2 + 0.2
    EXPECT_EQ(At(0).status, Status::Normal);
    EXPECT_EQ(PipeManager::pouringPipeCount, 0);
    EXPECT_FALSE(At(0).HasWater()) << "the emptied run is gone";
    EXPECT_EQ(Runs(1), (std::vector<std::pair<int, int>>{{1, 3}, {2, 1}}));
    EXPECT_NEAR(At(0).Rect().LocalPosition().x, At(0).initPos.x, 0.01f);
    EXPECT_NEAR(Tilt(At(0)), 0.0f, 0.01f);
}

// One unit takes 0.2 s of flight and 0.6 s of flow, and a replay adds 0.3 s for the return, 1.1 s
// in all. The checks at 1.05 s and 1.15 s enclose that moment; with the usual 0.2 s return the
// counter would already be 0 at the first of them.
TEST_F(BoardTest, SolutionReplayFliesBackInThreeTenths) {
    daily = true;
    recorder->replaying = true;
    Load({0, 0, 0, 1, /**/ 0, 0, 0, 0});
    play.daily = true;
    // A daily level ignores taps once its move stack reaches MaxMove, so the limit has to leave
    // room for this pour.
    play.MaxMove = 10;
    Pour(0, 1);
    Run(0.2f + 0.6f + 0.25f);
    EXPECT_EQ(PipeManager::pouringPipeCount, 1);
    Run(0.1f);
    EXPECT_EQ(PipeManager::pouringPipeCount, 0);
}

TEST_F(BoardTest, TiltsAnticlockwiseTowardsTheLeftAndMirroredTowardsTheRight) {
    // Four bottles: 0 and 1 lie left of the centre line, 2 and 3 right of it.
    Load({0, 0, 1, 1, /**/ 0, 0, 0, 0, /**/ 0, 0, 0, 0, /**/ 0, 0, 2, 2});
    // The two pours run side by side, one on each half of the board, so one timeline serves both
    // directions.
    Pour(0, 1);
    Pour(3, 2);
    Run(0.5f);
    EXPECT_GT(Tilt(At(0)), 20.0f);
    EXPECT_LT(Tilt(At(3)), -20.0f);
    // Both pour out everything, so the flow ends on the skin's empty angle.
    Run(0.2f + 1.2f - 0.5f - 0.02f);
    // The clock stands at 1.38 s, 0.02 s before the flow ends at 1.4 s. The bottle has not begun
    // to turn back, yet is close enough to its final angle for the half-degree tolerance.
    EXPECT_NEAR(Tilt(At(0)), Board().EmptyAngle, 0.5f);
    EXPECT_NEAR(Tilt(At(3)), -Board().EmptyAngle, 0.5f);
    Settle();
    EXPECT_NEAR(Tilt(At(0)), 0.0f, 0.01f);
}

TEST_F(BoardTest, TwoPoursIntoOneBottleCompleteItOnceAfterBoth) {
    Load({0, 0, 0, 1, /**/ 0, 0, 0, 1, /**/ 0, 0, 1, 1, /**/ 0, 0, 0, 2});
    Pour(0, 2);
    Run(0.3f);
    ASSERT_EQ(At(0).status, Status::Pouring);
    Pour(1, 2);  // a second pour into the receiving bottle
    EXPECT_EQ(At(1).status, Status::Preparing);
    EXPECT_EQ(At(2).pouringPipes.size(), 2u);
    Run(0.6f);  // the first pour has ended; the second flows
    EXPECT_EQ(At(0).status, Status::Returning);
    EXPECT_EQ(At(2).status, Status::Receiving);
    EXPECT_TRUE(At(2).waterLine->GetObject().ActiveSelf()) << "the second bottle still flows into it";
    // The 15 ms buzz belongs to completion, so an empty list here shows that the end of the first
    // pour alone did not complete the bottle.
    EXPECT_TRUE(vibrations.empty());
    Settle();
    EXPECT_EQ(At(2).status, Status::Completed);
    EXPECT_EQ(vibrations, std::vector<long>{15});
    EXPECT_EQ(
        std::count(sounds.begin(), sounds.end(), Tarnwick::Utility::AudioClipEnum::sfx_pipe_completed_1), 1);
    EXPECT_TRUE(At(2).cap->GetObject().ActiveSelf());
    // Both pours raise the same run, so its height must end at exactly four units, with nothing
    // lost or added where the flows overlapped.
    EXPECT_NEAR(At(2).TopWater()->GetHeight(), 4 * Board().UnitHeight, 0.01f);
}

TEST_F(BoardTest, PoursInFlightNeverOverfillNorMixColours) {
    // Bottle 3 has room for two units of colour 1 only: the first pour's units are counted while on
    // their way, so neither a third unit of 1 nor a unit of 2 may follow before they land.
    Load({0,      0, 0, 1, /**/ 0, 0, 0, 1, /**/ 0, 0, 0, 1,
          /**/ 0, 0, 1, 1, /**/ 0, 0, 0, 2, /**/ 0, 0, 0, 0,
          /**/ 0, 0, 0, 2});
    Pour(0, 3);
    Pour(1, 3);
    EXPECT_EQ(At(1).status, Status::Preparing);
    // Two units held and two on their way make four, so the third source is refused although the
    // screen still shows free space.
    Pour(2, 3);
    EXPECT_EQ(At(2).status, Status::Normal) << "the bottle is full once the pours on their way land";
    Pour(4, 5);
    // Bottle 5 was empty when the pour from bottle 4 began; the colour on its way already decides
    // what may follow.
    Pour(6, 5);
    EXPECT_EQ(At(6).status, Status::Preparing) << "same colour onto the pending one";
    Settle();
    EXPECT_EQ(Runs(3), (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(Runs(5), (std::vector<std::pair<int, int>>{{2, 2}}));

    // The opposite case: bottle 2 has three units free after the first pour, so only the colour
    // can be the reason for the refusal.
    Load({0, 0, 0, 1, /**/ 0, 0, 0, 2, /**/ 0, 0, 0, 0});
    Pour(0, 2);
    Pour(1, 2);
    EXPECT_EQ(At(1).status, Status::Normal) << "colour 2 refused onto colour 1 that has not landed yet";
    Settle();
    EXPECT_EQ(Runs(2), (std::vector<std::pair<int, int>>{{1, 1}}));
}

// Taps at random on a running board, so that pours overlap in ways the hand-written cases don't
// cover, and checks the rules after every frame. Each round starts from the same level but
// continues the random sequence, so the taps differ from round to round.
TEST_F(BoardTest, RandomTapSoakKeepsEveryBottleWithinFourUnitsOfOneColourPerPour) {
    // The seed is fixed and the raw generator output is reduced with a modulo. The standard fixes
    // the numbers mt19937 gives but not those of its distributions, so the same taps come with any
    // standard library.
    std::mt19937 rng(1234);
    std::size_t poursInFlightAtOnce = 0;
    for (int round = 0; round < 6; ++round) {
        Load({0,      1, 2, 3, /**/ 0, 2, 3, 1, /**/ 0, 1, 2, 1,
              /**/ 0, 0, 3, 2, /**/ 0, 0, 3, 1, /**/ 0, 0, 0, 2,
              /**/ 0, 0, 0, 3, /**/ 0, 0, 0, 0});
        // Counts the slots by id, with the empty ones under index 0. This level has 17 empty slots
        // and five units each of colours 1, 2 and 3; pours only move units, so all four numbers
        // must be the same after the round. A level with an id above 3 would need a larger array
        // here and in the count after it.
        std::array<int, 4> totals{};
        for (const int id : level.ids) ++totals[static_cast<std::size_t>(id)];
        const int n = static_cast<int>(Board().Pipes.size());
        for (int frame = 0; frame < 900; ++frame) {
            // About every second frame gets a tap, so many land on bottles that are lifted,
            // pouring or receiving.
            if (rng() % 2 == 0) Tap(static_cast<int>(rng() % n));
            scene.StepFrames(1);
            poursInFlightAtOnce =
                std::max(poursInFlightAtOnce, static_cast<std::size_t>(PipeManager::pouringPipeCount));
            for (int i = 0; i < n; ++i) {
                // The screen never shows more than the model holds, which never holds more than four.
                ASSERT_LE(At(i).GetTotalCount(), (*Board().Model())[i].Filled())
                    << "bottle " << i << " frame " << frame;
                // Neighbouring runs must differ in colour, since units of one colour should merge
                // into one run. A run with a count of 0 holds no water and is passed over.
                for (std::size_t r = 1; r < At(i).Container.size(); ++r)
                    if (At(i).Container[r - 1]->count > 0 && At(i).Container[r]->count > 0) {
                        ASSERT_NE(At(i).Container[r - 1]->type, At(i).Container[r]->type)
                            << "runs of one colour stacked apart in bottle " << i;
                    }
            }
        }
        // The pours still under way have to land first; the slots are compared with the board at
        // rest.
        Settle();
        std::array<int, 4> after{};
        for (const int id : Board().PipesToIntArr()) ++after[static_cast<std::size_t>(id)];
        EXPECT_EQ(after, totals) << "round " << round;
    }
    // These two guard the test itself: if the random taps hardly poured, or never had three pours
    // under way at once, the checks above would pass without proving much.
    EXPECT_GT(moves.size(), 30u);
    EXPECT_GE(poursInFlightAtOnce, 3u);
    for (const std::string& line : warnings) EXPECT_EQ(line.find("separate run"), std::string::npos) << line;
}

// At 0.3 s the first pour is flowing and the second has only just lifted off, so the tap has to
// finish pours in two different states. The target ends with one unit from bottle 0 and two from
// bottle 1.
TEST_F(BoardTest, TappingAReceivingBottleFinishesEveryPourIntoIt) {
    Load({0, 0, 0, 1, /**/ 0, 0, 1, 1, /**/ 0, 0, 0, 0, /**/ 0, 0, 0, 2});
    Pour(0, 2);
    Run(0.3f);
    Pour(1, 2);
    ASSERT_EQ(At(1).status, Status::Preparing);
    Tap(2);  // nothing lifted: every pour into it jumps to its end
    EXPECT_EQ(At(0).status, Status::Normal);
    EXPECT_EQ(At(1).status, Status::Normal);
    EXPECT_EQ(At(2).status, Status::Normal);
    EXPECT_EQ(PipeManager::pouringPipeCount, 0);
    EXPECT_TRUE(At(2).pouringPipes.empty());
    EXPECT_EQ(Runs(2), (std::vector<std::pair<int, int>>{{1, 3}}));
    for (int i : {0, 1}) {
        // Compared exactly, not within a tolerance: the finished bottle is put on its resting
        // place, not left near it by a movement cut short.
        EXPECT_EQ(At(i).Rect().LocalPosition(), At(i).initPos);
        EXPECT_NEAR(Tilt(At(i)), 0.0f, 0.01f);
        EXPECT_FALSE(At(i).HasWater());
    }
    for (const Water* w : At(2).Container) EXPECT_NEAR(w->GetHeight(), w->count * Board().UnitHeight, 0.01f);
    // Longer than a whole two-unit pour of 1.6 s, so a leftover step of either finished pour would
    // have run by now and changed the counts.
    Run(2.0f);
    EXPECT_EQ(Runs(2), (std::vector<std::pair<int, int>>{{1, 3}})) << "nothing lands twice";
    EXPECT_EQ(PipeManager::pouringPipeCount, 0);
}

// The counterpart of the test above: with a matching bottle lifted, tapping the receiving bottle
// adds a pour and does not finish the one under way.
TEST_F(BoardTest, ReceivingBottleTappedWithAMatchingBottleLiftedTakesASecondPour) {
    Load({0, 0, 0, 1, /**/ 0, 0, 0, 1, /**/ 0, 0, 0, 0});
    Pour(0, 2);
    Run(0.3f);
    Tap(1);
    Tap(2);
    EXPECT_EQ(At(1).status, Status::Preparing);
    EXPECT_EQ(At(0).status, Status::Pouring) << "the first pour goes on";
    Settle();
    EXPECT_EQ(Runs(2), (std::vector<std::pair<int, int>>{{1, 2}}));
}

// With the tap armed, bottle 0 gives its bottom run, the two units of 2, although a unit of 1 lies
// on top of them. Bottle 1 goes from one unit of 2 to three.
TEST_F(BoardTest, BottomPourDrainsTheBottomRunAndLeavesUndoReadyRuns) {
    Load({0, 1, 2, 2, /**/ 0, 0, 0, 2, /**/ 0, 0, 0, 3});
    Board().SetTapShow(true);
    Pour(0, 1);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(moves[0].tap);
    EXPECT_EQ(moves[0].count, 2);
    EXPECT_FALSE(Board().TapShow()) << "the pour disarms the tap";
    EXPECT_TRUE(At(0).tap->ActiveSelf()) << "its own tap shows while it drains";
    Run(0.5f);
    EXPECT_NEAR(Tilt(At(0)), 0.0f, 0.01f) << "a bottom pour does not tilt";
    Settle();
    EXPECT_FALSE(At(0).tap->ActiveSelf());
    EXPECT_EQ(Runs(0), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(Runs(1), (std::vector<std::pair<int, int>>{{2, 3}}));
    // The undo of the move takes 2 back from the target and puts them at the bottom.
    ASSERT_TRUE(play.PopMove());
    EXPECT_EQ(Runs(0), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
    EXPECT_EQ(Runs(1), (std::vector<std::pair<int, int>>{{2, 1}}));
    // The flat ids equal the level as loaded, so the undo has restored the order inside the bottle
    // and not just the amounts.
    EXPECT_EQ(Board().PipesToIntArr(), (std::vector<int>{0, 1, 2, 2, 0, 0, 0, 2, 0, 0, 0, 3}));
}

TEST_F(BoardTest, ABottomPourBringsTheTapsSpoutOverTheTarget) {
    // Bottle 1 stands in the middle (the left half counts it), bottle 2 right of it.
    for (int target : {1, 2}) {
        SCOPED_TRACE(target);
        Load({0, 1, 2, 2, /**/ 0, 0, 0, 2, /**/ 0, 0, 0, 2});
        Board().SetTapShow(true);
        Pour(0, target);
        // Just past the end of the flight, when the bottle hangs at its pouring place and the
        // spout can be compared with the target's receiving point.
        Run(At(0).toTime + 0.05f);
        ASSERT_NE(At(0).tapSpout, nullptr);
        const glm::vec3 spout = At(0).tapSpout->Rect().Position();
        const glm::vec3 receive = At(target).recievePos->Rect().Position();
        EXPECT_NEAR(spout.x, receive.x, 0.02f) << "the stream leaves the spout";
        EXPECT_NEAR(spout.y, receive.y, 0.02f);
        // A negative x scale is the mirrored tap. The comparison uses <= so that a target at x = 0
        // belongs to the left half.
        const bool mirrored = At(0).tap->Rect().LocalScale().x < 0.0f;
        EXPECT_EQ(mirrored, At(target).Rect().Position().x <= 0.0f)
            << "the tap turns to the side that keeps the bottle on the screen";
        Settle();
    }
}

// The indices run in opposite directions: Container[0] is the top run, while marks[3] belongs to
// the top unit and marks[0] to the bottom one. The level has three runs in four units, as the two
// units of 3 form one run.
TEST_F(BoardTest, HiddenColoursShowOnlyTopRunsAndRevealAsRunsSurface) {
    Load({1, 2, 3, 3, /**/ 0, 0, 0, 0}, true);
    ASSERT_EQ(At(0).Container.size(), 3u);
    EXPECT_EQ(At(0).Container[0]->ImgColor(), At(0).Container[0]->color);
    EXPECT_EQ(At(0).Container[1]->ImgColor(), Water::darkGray);
    EXPECT_EQ(At(0).Container[2]->ImgColor(), Water::darkGray);
    // Gives the marks time to reach full alpha before they are compared.
    Run(0.3f);
    EXPECT_FLOAT_EQ(At(0).marks[0]->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(At(0).marks[2]->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(At(0).marks[3]->Alpha(), 0.0f) << "the top unit shows its colour";
    EXPECT_EQ(At(0).Container[1]->type, 2) << "hiding keeps the true colour";

    Pour(0, 1);
    EXPECT_FLOAT_EQ(At(0).marks[0]->Alpha(), 0.0f) << "marks go while it pours";
    Settle();
    ASSERT_EQ(At(0).Container.size(), 2u);
    // The surfaced run is checked after another 0.3 s, so that its change to the true colour is
    // over.
    Run(0.3f);
    EXPECT_EQ(At(0).TopWater()->ImgColor(), At(0).TopWater()->color) << "the new top run shows";
    EXPECT_EQ(At(0).BottomWater()->ImgColor(), Water::darkGray);
}

TEST_F(BoardTest, RefusedTargetPutsTheLiftedBottleBack) {
    Load({0, 0, 0, 1, /**/ 0, 0, 0, 2});
    Tap(0);
    Tap(1);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(At(0).status, Status::Normal);
    EXPECT_EQ(At(1).status, Status::Normal) << "a refused target is not lifted in its place";
    EXPECT_EQ(Board().SellectedPipe, nullptr);
    EXPECT_EQ(Board().TargetPipe, nullptr);
    // It answers: a soft knock, a light buzz, a shake on its way down, and it comes to rest in place.
    EXPECT_EQ(sounds, std::vector<Tarnwick::Utility::AudioClipEnum>{
                          Tarnwick::Utility::AudioClipEnum::sfx_pour_refused});
    EXPECT_EQ(vibrations, std::vector<long>{8});
    Run(0.08f);
    // The absolute value is taken because the sway may be to either side at this moment.
    EXPECT_GT(std::fabs(At(0).Rect().LocalPosition().x - At(0).initPos.x), 1.0f) << "it sways";
    Run(0.4f);
    EXPECT_NEAR(glm::distance(At(0).Rect().LocalPosition(), At(0).initPos), 0.0f, 1e-3f);
    Tap(0);
    EXPECT_EQ(At(0).status, Status::Selected) << "it can be lifted again at once";
}

TEST_F(BoardTest, EachBottleCompletedInALevelChimesAStepHigher) {
    using Clip = Tarnwick::Utility::AudioClipEnum;
    // Three bottles, each one unit short, fed from three single units.
    Load({0, 1, 1, 1, /**/ 0, 2, 2, 2, /**/ 0, 3, 3, 3, /**/ 0, 0, 0, 1, /**/ 0, 0, 0, 2, /**/ 0, 0, 0, 3});
    std::vector<Clip> chimes;
    for (int i = 0; i < 3; ++i) {
        // Emptied for each bottle, so that only the sounds of this pour and its completion are
        // collected.
        sounds.clear();
        Pour(3 + i, i);
        Settle();
        ASSERT_EQ(At(i).status, Status::Completed);
        // Everything but the pouring sound is kept, so an extra or repeated clip would make the
        // comparison fail too.
        for (Clip clip : sounds)
            if (clip != Clip::sfx_pour_1) chimes.push_back(clip);
    }
    EXPECT_EQ(chimes, (std::vector<Clip>{Clip::sfx_pipe_completed_1, Clip::sfx_pipe_completed_2,
                                         Clip::sfx_pipe_completed_3}));
    // The scale stops at the octave.
    EXPECT_EQ(Tarnwick::GamePlay::Pipe::CompletionChime(7), Clip::sfx_pipe_completed_7);
    EXPECT_EQ(Tarnwick::GamePlay::Pipe::CompletionChime(12), Clip::sfx_pipe_completed_7);
}

TEST_F(BoardTest, ACompletedBottleHopsWithItsCapAsTheCapLands) {
    Load({0, 1, 1, 1, /**/ 0, 0, 0, 1});
    Pour(1, 0);
    float highest = 0.0f;
    // Steps one sixtieth of a second at a time to stop on the frame that completes the bottle,
    // since the times below are measured from there. The 120 frames are 2 s, twice the 1 s that a
    // one-unit pour takes, and keep a pour that never completes from looping forever.
    for (int frame = 0; frame < 120 && At(0).status != Status::Completed; ++frame) Run(1.0f / 60.0f);
    ASSERT_EQ(At(0).status, Status::Completed);
    const glm::vec3 rest = At(0).initPos;
    Run(0.51f);  // the cap has landed
    // A local position: if it stays the same while the bottle rises, the cap is carried along and
    // not left behind.
    const glm::vec3 capOnBottle = At(0).cap->GetObject().Rect().LocalPosition();
    for (int frame = 0; frame < 40; ++frame) {
        Run(1.0f / 60.0f);
        highest = std::max(highest, At(0).Rect().LocalPosition().y - rest.y);
        EXPECT_NEAR(glm::distance(At(0).cap->GetObject().Rect().LocalPosition(), capOnBottle), 0.0f, 1e-3f)
            << "the cap rides with it";
    }
    EXPECT_GT(highest, 10.0f);
    EXPECT_NEAR(glm::distance(At(0).Rect().LocalPosition(), rest), 0.0f, 1e-3f) << "and rests where it stood";
}

TEST_F(BoardTest, DailyChallengeIgnoresTapsOnceTheMoveLimitIsReached) {
    Load({0, 0, 0, 1, /**/ 0, 0, 0, 0});
    // The limit is the level play's: three pours on its stack with three allowed.
    play.daily = true;
    play.MaxMove = 3;
    // The stack is filled directly, without playing three pours: its size of 3 meets MaxMove,
    // which is what makes the tap on bottle 0 do nothing.
    play.moveStack.assign(3, Move(1, 0, 1, false));
    Tap(0);
    EXPECT_EQ(At(0).status, Status::Normal);
}

// The pour leaves bottle 0 with a single 2, bottle 1 full with two units of 1 on top, and bottle 2
// with a 1 on top and one unit free. Two units don't fit into one, and no other tops match, so
// CheckLose has to count a partial pour as no move.
TEST_F(BoardTest, StuckBoardBlinksWhenABottleIsBack) {
    // After 0 -> 1 only a partial pour (two units of 1 into one free unit) is left.
    Load({0, 0, 1, 2, /**/ 0, 1, 2, 1, /**/ 0, 1, 2, 2});
    EXPECT_FALSE(Board().CheckLose());
    Pour(0, 1);
    Settle();
    EXPECT_TRUE(Board().CheckLose());
    EXPECT_EQ(blinks, 1);
}

}  // namespace
}  // namespace BoardTests
