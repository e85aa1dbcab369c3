// The level play controller over a board model: undo reversal, restart, the daily challenge's limits,
// countdown and revive, wins with their milestones and rating prompt, the guide, the stuck-board pulse,
// the solution replay, and the unfinished board kept across app runs.
#include <gtest/gtest.h>

#include "FlowTestRig.h"
#include "data/records/NormalSave.h"

namespace FlowTests {
namespace {

using Tarnwick::Manager::InterAdWhere;

// Runs the level play controller against the rig's fake board and screen and reads back what it
// told them, along with the forms, sounds, adverts and records it left. StartNormal and StartDaily
// both launch a new app run over the same save folder, put the level into LevelData and then start
// it, since the board is laid out from that data. Calling one of them a second time in a test
// stands for quitting and coming back, and board and screen then point to new fakes. Timed
// behaviour moves on when a test steps the scene.
class GameManagerTest : public FlowTestRig {
  public:
    GameManager& StartNormal(int level, std::vector<int> ids) {
        GameManager& game = Launch();
        DataManager::I().UserData.level = level;
        SetLevel(std::move(ids));
        game.StartLevel(GameMode::Normal);
        return game;
    }
    // Day 40 of the year is the 9th of February, 31 days of January and 9 more, which the date
    // text shows as 2.9.
    GameManager& StartDaily(std::vector<int> ids, int minSteps, std::vector<int> hintPath = {}) {
        GameManager& game = Launch();
        DataManager::I().DailyChallengeData.DayOfYear = 40;
        DataManager::I().DailyChallengeData.Month = 2;
        DataManager::I().DailyChallengeData.Day = 9;
        SetLevel(std::move(ids), minSteps, std::move(hintPath));
        game.StartLevel(GameMode::DailyChallenge);
        return game;
    }
};

// Twelve bottles: six pairs of half-full bottles of one colour each.
std::vector<int> TwelveBottles() {
    // Gives 48 ids, four a bottle. Each pair, such as bottles 0 and 1 with two units of colour 1
    // each, is sorted by one pour, so six pours win the board.
    std::vector<int> ids;
    for (int c = 1; c <= 6; ++c)
        for (int b = 0; b < 2; ++b) ids.insert(ids.end(), {0, 0, c, c});
    return ids;
}

// A pour between two bottles by index; tap takes it from the bottom of the source through the tap
// prop.
struct PourStep {
    int from, to;
    bool tap;
};
struct UndoCase {
    const char* name;
    std::vector<int> level;
    std::vector<PourStep> pours;
    bool hidden;
};

TEST_F(GameManagerTest, EveryUndoPutsTheBoardBackExactlyAsItWasBeforeThatPour) {
    // In the first case the lone unit of colour 1 joins bottle 1, and undo has to lay it back as a
    // new run above the two units of colour 2. In the second, bottle 1 has room for two of the
    // three units, so undo grows the unit left behind back to three. The fourth does the same from
    // below: one unit fits, and undo brings the bottom run from two to three.
    const std::vector<UndoCase> cases = {
        {"back onto another colour", {0, 1, 2, 2, 0, 0, 0, 1, 0, 0, 0, 0}, {{0, 1, false}}, false},
        {"source run of the same colour grows", {1, 1, 1, 2, 0, 0, 1, 2, 0, 0, 0, 0}, {{0, 1, false}}, false},
        {"tap pour comes back under the source", {0, 1, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0}, {{0, 2, true}}, false},
        {"tap pour grows the source's bottom run",
         {0, 1, 1, 1, 0, 1, 2, 2, 0, 0, 0, 0},
         {{0, 1, true}},
         false},
        {"three pours walk back to the start, hidden colours",
         {0, 1, 2, 1, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         {{0, 2, false}, {0, 3, true}, {1, 0, false}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager& game = StartNormal(4, c.level);
        board->reveal = c.hidden;
        std::vector<Board> before;
        for (const auto& p : c.pours) {
            before.push_back(board->pipes);
            Pour(game, p.from, p.to, p.tap);
        }
        // Newest pour first. The test on i comes before it is lowered, so the unsigned index stops
        // after 0 without wrapping.
        for (std::size_t i = c.pours.size(); i-- > 0;) {
            board->canceled.clear();
            board->revealed.clear();
            game.PopMove();
            EXPECT_EQ(board->pipes, before[i]) << "undo of pour " << i;
            EXPECT_EQ(board->canceled, (std::vector<int>{c.pours[i].from, c.pours[i].to}));
            if (c.hidden) {
                EXPECT_EQ(board->revealed, (std::vector<int>{c.pours[i].from, c.pours[i].to}));
            }
        }
        EXPECT_TRUE(game.moveStack.empty());
    }
}

TEST_F(GameManagerTest, UndoOfADamagedHistoryNeverMakesLiquidOrOverfillsABottle) {
    GameManager& game = StartNormal(4, {0, 0, 0, 1, 1, 1, 1, 2, 0, 0, 0, 0});
    const Board start = board->pipes;
    // PopMove takes the newest entry first, so these are undone from the last line up: three that
    // must change nothing, then this one.
    game.PushMove(0, 1, 3, false);  // a pour that took three units of colour 1 into bottle 1
    game.PushMove(1, 2, 2, false);  // bottle 2 is empty: nothing to take back
    game.PushMove(0, 9, 1, false);  // there is no bottle 9
    game.PushMove(1, 0, 4, false);  // bottle 1 is full: nothing fits back into it
    game.PopMove();
    game.PopMove();
    game.PopMove();
    EXPECT_EQ(board->pipes, start);
    // Three units of colour 1 leave bottle 1 and join the one in bottle 0, making four, with
    // colour 2 left behind: five units before and five after.
    game.PopMove();
    EXPECT_EQ(board->pipes, (Board{{{1, 4}}, {{2, 1}}, {}}));
}

TEST_F(GameManagerTest, RestartWithoutAMoveDoesNothingButTheReplaysRestartDoes) {
    GameManager& game = StartNormal(4, {0, 1, 2, 1, 0, 0, 2, 1, 0, 0, 0, 0});
    const int inits = board->inits;
    game.GameRestart(false);
    EXPECT_EQ(board->inits, inits);
    EXPECT_TRUE(interstitials.empty());

    // True marks the replay's own restart, which lays the board out without a move and asks for no
    // advert.
    game.GameRestart(true);
    EXPECT_EQ(board->inits, inits + 1);
    EXPECT_TRUE(interstitials.empty());
}

TEST_F(GameManagerTest, RestartLaysTheFileOutAgainKeepsTheExtraBottleAndGivesAnArmedTapBack) {
    GameManager& game = StartNormal(4, {0, 1, 2, 1, 0, 0, 2, 1, 0, 0, 0, 0});
    const Board start = board->pipes;
    game.play.AddEmptyBottle();  // the extra bottle, in the level play's model and on screen
    game.PipeAdded = true;
    Pour(game, 0, 3);
    // Armed after the pour, because Pour sets this flag itself and the fake clears it as the pour
    // starts.
    board->tapShow = true;
    const int taps = DataManager::I().UserData.tap;

    game.GameRestart(false);
    EXPECT_EQ(interstitials, (std::vector<InterAdWhere>{InterAdWhere::restart}));
    EXPECT_TRUE(game.moveStack.empty());
    Board expected = start;
    expected.emplace_back();
    EXPECT_EQ(board->pipes, expected);
    EXPECT_TRUE(game.PipeAdded);
    EXPECT_FALSE(board->tapShow);
    EXPECT_EQ(DataManager::I().UserData.tap, taps + 1);
}

TEST_F(GameManagerTest, DailyLimitsCountdownAndReviveNumbers) {
    GameManager& game = StartDaily(TwelveBottles(), 12);
    EXPECT_EQ(game.MaxMove, 13);
    EXPECT_EQ(game.MoveLeft, 13);
    EXPECT_EQ(game.TimeLeft, 100);
    EXPECT_EQ(screen->dateText, "2.9");
    EXPECT_EQ(screen->timeText, "time: 1:40");

    // The first second is taken at once, so the 100 becomes 99 before any time has passed.
    game.StartCountDown();
    EXPECT_EQ(game.TimeLeft, 99);
    game.StartCountDown();  // only once
    EXPECT_EQ(game.TimeLeft, 99);
    // From 99, 94 seconds lead to 5, where the first beep sounds; 5, 4, 3, 2, 1 and 0 make the six
    // counted below.
    scene->StepSeconds(94.0f);
    EXPECT_EQ(game.TimeLeft, 5);
    EXPECT_EQ(Count(AudioClipEnum::sfx_dc_beep), 1);
    EXPECT_EQ(screen->timeColor, Engine::Colors::Red);
    scene->StepSeconds(5.0f);
    EXPECT_EQ(screen->timeText, "time: 0:00");
    EXPECT_EQ(Count(AudioClipEnum::sfx_dc_beep), 6);
    EXPECT_TRUE(forms.empty());
    // Zero is shown for a full second before the loss.
    scene->StepSeconds(1.0f);
    EXPECT_EQ(game.GameState, GameStatus::Lost);
    EXPECT_EQ(game.LoseReason, Tarnwick::LoseReason::time);
    EXPECT_EQ(forms, (std::vector<std::string>{"DailyChallengeLoseUIForm"}));

    // A revive adds 3 to the limit, 13 to 16, but sets the clock to 30, and the countdown waits to
    // be started again.
    game.GameRevived();
    EXPECT_EQ(game.MaxMove, 16);
    EXPECT_EQ(game.MoveLeft, 16);
    EXPECT_EQ(game.TimeLeft, 30);
    EXPECT_EQ(game.GameState, GameStatus::Start);
    EXPECT_FALSE(game.CountDownStarted);
}

TEST_F(GameManagerTest, TheLoseScreensRestartStartsAgainEvenWhenEveryMoveWasUndone) {
    GameManager& game = StartDaily(TwelveBottles(), 12);
    Pour(game, 0, 1);
    game.StartCountDown();
    // The undo empties the history, which in a level still being played would make the restart do
    // nothing; after a loss it must go ahead.
    game.PopMove();
    scene->StepSeconds(101.0f);
    ASSERT_EQ(game.GameState, GameStatus::Lost);
    game.GameRestart(false);
    EXPECT_EQ(game.GameState, GameStatus::Start);
    EXPECT_EQ(game.TimeLeft, 100);
    EXPECT_EQ(interstitials, (std::vector<InterAdWhere>{InterAdWhere::daily_restart}));
}

TEST_F(GameManagerTest, OutOfMovesOffersOneReviveThenTheLoseScreenAndLosesOnlyOnce) {
    interLoaded = true;
    GameManager& game = StartDaily(TwelveBottles(), 1);
    game.MoveLeft = 0;
    game.CheckOutOfMove();
    game.CheckOutOfMove();  // a second pour landing after the last allowed one
    EXPECT_EQ(forms, (std::vector<std::string>{"DailyChallengeReviveUIForm"}));
    EXPECT_EQ(game.LoseReason, Tarnwick::LoseReason::move);

    // The revive is used up here, so the next loss goes straight to the lose screen.
    game.GameRevived();
    game.MoveLeft = 0;
    game.CheckOutOfMove();
    EXPECT_EQ(forms.back(), "DailyChallengeLoseUIForm");
    EXPECT_EQ(forms.size(), 2u);

    game.LevelWin();  // a pour that solves the board after the loss
    EXPECT_EQ(game.GameState, GameStatus::Lost);
    EXPECT_EQ(forms.size(), 2u);
}

TEST_F(GameManagerTest, WinningWithTheLastMoveWinsAndTheMoveTextWarns) {
    GameManager& game = StartDaily({0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0}, 3);
    EXPECT_EQ(game.MaxMove, 4);
    Pour(game, 0, 1);
    EXPECT_EQ(screen->moveText, "move: 1 / 4");
    EXPECT_EQ(Count(AudioClipEnum::sfx_dc_alarm), 1);
    EXPECT_EQ(screen->moveColor, Engine::Colors::Red);
    // Both endings are due at once; the win is taken first, and the check that follows must not
    // add a loss.
    game.MoveLeft = 0;
    game.LevelWin();
    game.CheckOutOfMove();
    EXPECT_EQ(forms, (std::vector<std::string>{"DailyChallengeEndScreenUIForm"}));
    EXPECT_EQ(dayPasses, (std::vector<bool>{true}));
}

struct WinCase {
    int level;
    bool reviewed;
    const char* form;
    bool milestone;
};

TEST_F(GameManagerTest, ANormalWinOpensTheRatingPromptOrTheEndScreenSendsMilestonesAndAdvances) {
    // Level 15 brings both the prompt and a milestone, 30 the milestone alone and 50 the prompt
    // alone. Level 50 comes again with reviewed set, where the end screen takes the prompt's
    // place.
    const std::vector<WinCase> cases = {
        {4, false, "EndScreenUIForm", false}, {5, false, "ReviewUIForm", false},
        {15, false, "ReviewUIForm", true},    {30, false, "EndScreenUIForm", true},
        {50, false, "ReviewUIForm", false},   {50, true, "EndScreenUIForm", false},
        {100, false, "ReviewUIForm", false},  {750, true, "EndScreenUIForm", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // These lists live in the fixture and outlast a launch, so the previous case is cleared
        // out.
        forms.clear();
        context.analytics.events.clear();
        GameManager& game = StartNormal(c.level, {0, 0, 0, 1, 0, 1, 1, 1});
        DataManager::I().UserData.reviewed = c.reviewed;
        game.LevelWin();
        game.LevelWin();  // the developer panel on a won board
        EXPECT_EQ(forms, (std::vector<std::string>{c.form}));
        EXPECT_EQ(Milestones(), c.milestone ? std::vector<int>{c.level} : std::vector<int>{});
        EXPECT_EQ(DataManager::I().UserData.level, c.level + 1);
        EXPECT_TRUE(game.AlreadyWon);
    }
}

TEST_F(GameManagerTest, WithoutTheRatingPromptsScreenTheEndScreenFollowsTheWin) {
    missingForms = {"ReviewUIForm"};
    StartNormal(5, {0, 0, 0, 1, 0, 1, 1, 1}).LevelWin();
    // The hook still records the refused form before it answers false, which is why both names
    // appear.
    EXPECT_EQ(forms, (std::vector<std::string>{"ReviewUIForm", "EndScreenUIForm"}));
}

TEST_F(GameManagerTest, TheDailyChallengeUnlockMessageShowsOnceOnLevelEleven) {
    GameManager& game = StartNormal(11, {0, 0, 0, 1, 0, 1, 1, 1});
    EXPECT_EQ(messages, (std::vector<std::string>{"dc_unlocked"}));
    EXPECT_TRUE(DataManager::I().UserData.dcUnlocked);
    // Starts the same level again; dcUnlocked is set by now, so no second message comes.
    game.StartLevel(false, false);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(screen->levelText, "level 11");
}

TEST_F(GameManagerTest, TheGuideOfTheFirstLevels) {
    // The first step has a line beside the hand: lift a bottle.
    StartNormal(1, {0, 0, 0, 1, 0, 1, 1, 1});
    EXPECT_EQ(screen->guideKey, "guide_0");
    ASSERT_TRUE(screen->hand);
    // The fake's effect point is (1, 2, 0), so the hand sits 3 units above it.
    EXPECT_EQ(*screen->hand, glm::vec3(1.0f, 5.0f, 0.0f));
    EXPECT_EQ(screen->toolsAlpha, 0.0f);
    EXPECT_EQ(screen->guideAlpha, 1.0f);

    StartNormal(2, {0, 0, 0, 1, 0, 1, 1, 1});
    EXPECT_EQ(screen->guideKey, "guide_2");
    EXPECT_EQ(screen->guideAlpha, 1.0f);
    EXPECT_FALSE(screen->toolsInteractable);
    EXPECT_FALSE(screen->hand);

    StartNormal(3, {0, 0, 0, 1, 0, 1, 1, 1});
    EXPECT_EQ(screen->toolsAlpha, 1.0f);
    EXPECT_TRUE(screen->toolsInteractable);

    // A jump from the tutorial straight to a later level (the developers' panel, a script) keeps no
    // tutorial line and no hidden tool bar.
    StartNormal(1, {0, 0, 0, 1, 0, 1, 1, 1});
    StartNormal(7, {0, 0, 0, 1, 0, 1, 1, 1});
    // Launch made a new screen whose alphas begin at -1, so 0 and 1 here were set by this start.
    EXPECT_EQ(screen->guideAlpha, 0.0f);
    EXPECT_EQ(screen->toolsAlpha, 1.0f);
    EXPECT_TRUE(screen->toolsInteractable);
}

TEST_F(GameManagerTest, TheStuckBoardPulsesAfterThreeSecondsUntilTheNextPourAndLeavesTheButtonItsSize) {
    GameManager& game = StartNormal(4, {0, 1, 2, 1, 0, 0, 2, 1, 0, 0, 0, 0});
    game.ToolBlink();
    scene->StepSeconds(2.9f);
    EXPECT_EQ(screen->addButton->Rect().LocalScale().x, 1.0f);
    scene->StepSeconds(0.6f);
    EXPECT_GT(screen->addButton->Rect().LocalScale().x, 1.0f);
    Pour(game, 0, 2);
    EXPECT_EQ(screen->addButton->Rect().LocalScale(), glm::vec3(1.0f));

    game.PipeAdded = true;  // with the extra bottle used, the cue goes to undo
    game.ToolBlink();
    scene->StepSeconds(3.5f);
    EXPECT_GT(screen->undoButton->Rect().LocalScale().x, 1.0f);
    game.StartLevel(false, false);
    EXPECT_EQ(screen->undoButton->Rect().LocalScale(), glm::vec3(1.0f));
}

TEST_F(GameManagerTest, TheSolutionReplayTapsEachPairAfterTheLastPourAndRestartsAfterItsWin) {
    // Hint numbers count bottles from 1: 1 and 2 become taps on 0 and 1, 3 and 4 on 2 and 3, and 5
    // has no partner.
    GameManager& game = StartDaily(TwelveBottles(), 2, {1, 2, 3, 4, 5});
    game.UnlockedHint = true;
    game.GameRestart(true);
    game.StartDcAutoPlay();
    game.StartCountDown();
    EXPECT_FALSE(game.CountDownStarted);
    scene->StepSeconds(0.3f);
    EXPECT_EQ(board->taps, (std::vector<int>{0, 1}));
    scene->StepSeconds(1.0f);
    EXPECT_EQ(board->taps.size(), 2u);  // waits for the pour to come back
    // The fake notes the taps without pouring, so the test itself gives the signal that the next
    // pair may follow.
    game.AutoPlayNext = true;
    scene->StepSeconds(0.3f);
    EXPECT_EQ(board->taps, (std::vector<int>{0, 1, 2, 3}));
    game.AutoPlayNext = true;
    scene->StepSeconds(0.5f);
    EXPECT_EQ(board->taps.size(), 4u);  // an odd last number has no target

    const int inits = board->inits;
    // A replay's win opens no form and gives no day pass; about a second later the level is laid
    // out again for the player.
    game.LevelWin();
    EXPECT_TRUE(forms.empty());
    scene->StepSeconds(1.1f);
    EXPECT_EQ(board->inits, inits + 1);
    EXPECT_FALSE(game.AutoPlay);
    EXPECT_TRUE(game.UnlockedHint);
    EXPECT_EQ(game.GameState, GameStatus::Start);
    EXPECT_TRUE(dayPasses.empty());
}

TEST_F(GameManagerTest, AnUnfinishedBoardAndItsUndoHistoryComeBackInTheNextAppRun) {
    const std::vector<int> level{0, 1, 2, 1, 0, 0, 2, 1, 0, 0, 0, 0};
    GameManager& game = StartNormal(7, level);
    game.play.AddEmptyBottle();  // the extra bottle, in the level play's model and on screen
    game.PipeAdded = true;
    // An ordinary pour and one from the bottom, so both kinds of move have to survive the save.
    Pour(game, 0, 2);
    Pour(game, 1, 3, true);
    const Board played = board->pipes;
    const auto moves = game.moveStack;
    DataManager::I().SaveAll();

    GameManager& again = StartNormal(7, level);
    EXPECT_EQ(board->pipes, played);
    EXPECT_EQ(again.moveStack, moves);
    EXPECT_TRUE(again.PipeAdded);
    again.PopMove();
    again.PopMove();
    FakeBoard fresh;  // the level file, plus the extra bottle
    SetLevel(level);
    fresh.InitState();
    fresh.AddNewEmptyPipe();
    EXPECT_EQ(board->pipes, fresh.pipes);

    // A won level's board does not come back.
    again.LevelWin();
    // The win moved the level to 8. Going back to 7 leaves the dropped board as the reason for the
    // empty history.
    DataManager::I().UserData.level = 7;
    DataManager::I().SaveAll();
    StartNormal(7, level);
    EXPECT_EQ(GameManager::I().moveStack.size(), 0u);
}

// The game ended between the winning pour and the win (a kill, a quit within the pour): the kept board
// is sorted, and the next start counts the win once the game screen is up, in either mode.
TEST_F(GameManagerTest, AKeptBoardThatIsSortedAlreadyCountsAsTheLevelsWin) {
    const std::vector<int> level{0, 0, 0, 1, 0, 1, 1, 1};
    GameManager& game = StartNormal(7, level);
    // Bottle 1 gets its fourth unit of colour 1 and bottle 0 is empty, so the board is sorted.
    Pour(game, 0, 1);
    game.GameState = Tarnwick::GameStatus::Start;  // the win test had not run yet
    game.AlreadyWon = false;
    DataManager::I().SaveAll();

    StartNormal(7, level);
    screen->onTop = false;  // start-up's reward pop-up over the game screen
    scene->StepFrames(3);
    EXPECT_TRUE(forms.empty());
    screen->onTop = true;
    scene->StepFrames(2);
    EXPECT_EQ(forms, (std::vector<std::string>{"EndScreenUIForm"}));
    EXPECT_EQ(DataManager::I().UserData.level, 8);
    EXPECT_EQ(DataManager::I().UserData.coins, 25);
    EXPECT_EQ(DataManager::I().LastWin.level, 7);

    // The daily challenge's kept board the same way, when its day is opened again.
    forms.clear();
    GameManager& daily = StartDaily(TwelveBottles(), 12);
    // Each odd bottle goes into the even one before it, 1 into 0 up to 11 into 10: six pours, well
    // within the 13 moves.
    for (int b = 0; b < 12; b += 2) Pour(daily, b + 1, b);
    daily.GameState = Tarnwick::GameStatus::Start;
    daily.AlreadyWon = false;
    DataManager::I().SaveAll();
    StartDaily(TwelveBottles(), 12);
    scene->StepFrames(2);
    EXPECT_EQ(forms, (std::vector<std::string>{"DailyChallengeEndScreenUIForm"}));
    EXPECT_EQ(dayPasses.size(), 1u);
}

TEST_F(GameManagerTest, ADailyBoardComesBackWithItsCountersAndALostOneDoesNot) {
    GameManager& game = StartDaily(TwelveBottles(), 12);
    Pour(game, 0, 1);
    game.Revived = true;
    game.UnlockedHint = true;
    game.MaxMove = 16;
    game.TimeLeft = 42;
    DataManager::I().SaveAll();

    GameManager& again = StartDaily(TwelveBottles(), 12);
    EXPECT_EQ(again.moveStack.size(), 1u);
    EXPECT_EQ(again.MaxMove, 16);
    // Worked out from the restored limit and history, 16 less one pour; the first run's own
    // counter had stood at 12.
    EXPECT_EQ(again.MoveLeft, 15);
    EXPECT_EQ(again.TimeLeft, 42);
    EXPECT_TRUE(again.Revived);
    EXPECT_TRUE(again.UnlockedHint);

    // The revive came back as used, so this is a final loss, and the board must not be kept.
    again.MoveLeft = 0;
    again.CheckOutOfMove();
    GameManager& third = StartDaily(TwelveBottles(), 12);  // quit on the lose screen, came back
    EXPECT_TRUE(third.moveStack.empty());
    EXPECT_EQ(third.TimeLeft, 100);
}

TEST_F(GameManagerTest, LeavingALevelForTheDailyChallengeKeepsItsBoard) {
    const std::vector<int> level{0, 1, 2, 1, 0, 0, 2, 1, 0, 0, 0, 0};
    GameManager& game = StartNormal(6, level);
    Pour(game, 0, 2);
    const Board played = board->pipes;
    screen->onTop = false;  // the calendar is open
    SetLevel(TwelveBottles(), 5);
    game.StartLevel(GameMode::DailyChallenge);
    EXPECT_EQ(board->PipeCount(), 12);

    SetLevel(level);
    // The same app run, without a launch or a SaveAll: changing modes alone has to keep the board.
    game.StartLevel(GameMode::Normal);
    EXPECT_EQ(board->pipes, played);
    EXPECT_EQ(game.moveStack.size(), 1u);
}

TEST(GameManagerText, IntToTimeString) {
    // Minutes stand without a leading zero and seconds take two digits, so 75 is 60 and 15, or
    // 1:15; a negative time counts as 0.
    const std::vector<std::pair<int, std::string>> cases = {{75, "1:15"},  {5, "0:05"},    {0, "0:00"},
                                                            {100, "1:40"}, {600, "10:00"}, {-3, "0:00"}};
    for (const auto& [sec, text] : cases) EXPECT_EQ(GameManager::IntToTimeString(sec), text) << sec;
}

}  // namespace
}  // namespace FlowTests
