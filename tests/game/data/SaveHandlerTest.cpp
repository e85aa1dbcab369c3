// The unfinished board: kept when the app loses focus, put back only for the level it belongs to, with
// the extra bottle, the undo history and the daily counters, and never when it is solved or no longer
// fits its level. Also the focus-loss save of the whole record set.
#include <gtest/gtest.h>

#include "DataTestRig.h"
#include "data/handler/IPlaySession.h"
#include "data/records/MoveJson.h"

namespace {

using namespace Tarnwick::Data;
using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::Handler::IPlaySession;
using Tarnwick::Manager::Handler::PlaySnapshot;
using Tarnwick::Manager::Handler::SaveHandler;

// Stands in for the level play controller and its board.
class FakeSession : public IPlaySession {
  public:
    bool playing = true;
    bool daily = false;
    PlaySnapshot board;
    std::optional<PlaySnapshot> restored;
    std::vector<Move> stack;  // bottom first

    bool CanSaveBoard() const override { return playing; }
    bool IsDailyChallenge() const override { return daily; }
    PlaySnapshot Capture() const override { return board; }
    void RestoreState(const PlaySnapshot& saved) override { restored = saved; }
    void PushMove(const Move& move) override { stack.push_back(move); }
};

// Three bottles of a level file, and the same liquid after three pours into the extra bottle.
const std::vector<int> kLevel{1, 2, 1, 2, 2, 1, 2, 1, 0, 0, 0, 0};
const std::vector<int> kPlayed{0, 2, 1, 2, 0, 0, 2, 1, 0, 0, 0, 2, 0, 0, 1, 1};
const Move kFirst{0, 2, 1, false}, kSecond{1, 3, 1, false}, kThird{2, 3, 1, true};

class SaveHandlerTest : public DataTests::DataTestRig {
  public:
    // Starts level `level` the way the controller does: the level file read, then the saved board.
    bool StartLevel(DataManager& data, FakeSession& session, int level,
                    const std::vector<int>& file = kLevel) {
        data.SaveHandler.SetSession(&session);
        data.UserData.level = level;
        data.LevelData.ids = file;
        data.LevelData.Init();
        return data.SaveHandler.Load();
    }
    bool StartDay(DataManager& data, FakeSession& session, int day) {
        session.daily = true;
        data.DailyChallengeData.DayOfYear = day;
        data.SaveHandler.SetSession(&session);
        data.LevelData.ids = kLevel;
        data.LevelData.Init();
        return data.SaveHandler.Load();
    }
};

TEST_F(SaveHandlerTest, QuittingDuringALevelAndStartingAgainPutsBackItsBoardExtraBottleAndUndoHistory) {
    {
        DataManager& data = StartApp();
        FakeSession session;
        ASSERT_FALSE(StartLevel(data, session, 37));
        session.board = {kPlayed, true, {kThird, kSecond, kFirst}};
        scene->SetFocus(false);
        data.SaveHandler.SetSession(nullptr);
    }
    DataManager& data = StartApp();
    EXPECT_EQ(data.UserData.level, 37);
    FakeSession session;
    ASSERT_TRUE(StartLevel(data, session, 37));
    EXPECT_EQ(data.LevelData.ids, kPlayed);
    ASSERT_EQ(data.LevelData.pipeDatas.size(), 4u);  // bottles rebuilt, the extra one included
    EXPECT_EQ(data.LevelData.pipeDatas[3].waterDatas, (std::vector<WaterData>{{2, 1}}));
    ASSERT_TRUE(session.restored);
    EXPECT_TRUE(session.restored->pipeAdded);
    EXPECT_EQ(session.stack, (std::vector<Move>{kFirst, kSecond, kThird}));  // the most recent on top

    // Another level of the same run starts from its file, and the kept board is let go.
    FakeSession next;
    EXPECT_FALSE(StartLevel(data, next, 38));
    EXPECT_FALSE(next.restored);
    EXPECT_EQ(data.SaveHandler.NormalSave, NormalSave{});
    EXPECT_EQ(DataManager::ReadData<NormalSave>().level, 37);  // the file waits for the next save
}

TEST_F(SaveHandlerTest, ABoardThatIsSolvedOrDoesNotFitItsLevelIsNotPutBack) {
    const struct {
        const char* what;
        NormalSave saved;
        bool logged;
    } cases[] = {
        {"nothing kept", NormalSave{}, false},
        {"another level", {false, kLevel, 36, {}}, false},
        {"solved", {false, {1, 1, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2}, 37, {kFirst}}, false},
        {"solved with the extra bottle",
         {true, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0}, 37, {}},
         false},
        {"a bottle too few", {false, {0, 2, 1, 2, 0, 0, 2, 1}, 37, {}}, true},
        {"the extra bottle not marked", {false, kPlayed, 37, {}}, true},
        {"a unit cut off", {false, {0, 2, 1, 2, 2, 1, 2, 1, 0, 0, 0}, 37, {}}, true},
        {"other colours", {false, {1, 2, 1, 2, 2, 1, 2, 3, 0, 0, 0, 0}, 37, {}}, true},
        {"a move to a bottle that is not there", {true, kPlayed, 37, {{0, 4, 1, false}}}, true},
        {"a move from a bottle to itself", {true, kPlayed, 37, {{1, 1, 1, false}}}, true},
        {"a move of no units", {true, kPlayed, 37, {{0, 1, 0, false}}}, true},
    };
    DataManager& data = StartApp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        FakeSession session;
        data.SaveHandler.NormalSave = c.saved;
        EXPECT_FALSE(StartLevel(data, session, 37));
        EXPECT_EQ(data.LevelData.ids, kLevel);
        EXPECT_FALSE(session.restored);
        EXPECT_TRUE(session.stack.empty());
        EXPECT_EQ(Logged("does not fit its level file"), c.logged);
    }
    // A daily board never stands in for a numbered level, nor the other way round.
    FakeSession session;
    data.SaveHandler.DailyChallengeSave.ids = kPlayed;
    data.SaveHandler.DailyChallengeSave.addPipeOrNot = true;
    data.SaveHandler.DailyChallengeSave.level = 37;
    EXPECT_FALSE(StartLevel(data, session, 37));
    data.SaveHandler.NormalSave = {true, kPlayed, 37, {}};
    EXPECT_FALSE(StartDay(data, session, 38));
    data.SaveHandler.SetSession(nullptr);
    EXPECT_FALSE(data.SaveHandler.Load());
}

TEST_F(SaveHandlerTest, ADailyChallengeComesBackOnlyOnItsOwnDayWithItsLimitTimeAndRevive) {
    {
        DataManager& data = StartApp();
        FakeSession session;
        ASSERT_FALSE(StartDay(data, session, 120));
        session.board = {kPlayed, true, {kSecond, kFirst}, 19, 42, true, true};
        scene->SetFocus(false);
        EXPECT_EQ(DataManager::ReadData<NormalSave>(), NormalSave{});  // only the mode being played
    }
    {
        DataManager& data = StartApp();
        FakeSession session;
        EXPECT_FALSE(StartDay(data, session, 121));
        EXPECT_EQ(data.LevelData.ids, kLevel);
        EXPECT_EQ(data.SaveHandler.DailyChallengeSave, DailyChallengeSave{});
    }
    DataManager& data = StartApp();
    FakeSession session;
    ASSERT_TRUE(StartDay(data, session, 120));
    EXPECT_EQ(data.LevelData.ids, kPlayed);
    ASSERT_TRUE(session.restored);
    EXPECT_TRUE(session.restored->pipeAdded);
    EXPECT_EQ(session.restored->maxMove, 19);
    EXPECT_EQ(session.restored->timeLeft, 42);
    EXPECT_TRUE(session.restored->revived);
    EXPECT_TRUE(session.restored->unlockedHint);
    EXPECT_EQ(session.stack, (std::vector<Move>{kFirst, kSecond}));

    // A lost challenge is let go and not restored again in this run.
    data.SaveHandler.DiscardDailyChallenge();
    FakeSession again;
    EXPECT_FALSE(StartDay(data, again, 120));
}

TEST_F(SaveHandlerTest, LosingFocusWritesEveryRecordButABoardOnlyWhileItsLevelIsBeingPlayed) {
    DataManager& data = StartApp();
    FakeSession session;
    StartLevel(data, session, 12);
    data.UserData.coins = 300;
    data.SettingsData.sound = false;
    data.ShopData.canShowGuideCount = 2;
    data.DailyChallengeData.golden = 1;
    data.RankData.hoursInWeek = 5;
    data.DateData.lastTimeLogin = 99;
    session.board = {kPlayed, true, {kFirst}};
    session.playing = false;  // just won: the end screen is up

    scene->SetFocus(true);
    EXPECT_FALSE(DataManager::CheckData<UserData>());  // regaining focus writes nothing

    scene->SetFocus(false);
    EXPECT_EQ(DataManager::ReadData<UserData>().coins, 300);
    EXPECT_FALSE(DataManager::ReadData<SettingsData>().sound);
    EXPECT_EQ(DataManager::ReadData<ShopData>().canShowGuideCount, 2);
    EXPECT_EQ(DataManager::ReadData<DailyChallengeData>().golden, 1);
    EXPECT_EQ(DataManager::ReadData<RankData>().hoursInWeek, 5);
    EXPECT_EQ(DataManager::ReadData<DateData>().lastTimeLogin, 99);
    EXPECT_FALSE(DataManager::CheckData<NormalSave>());
    EXPECT_FALSE(DataManager::CheckData<DailyChallengeSave>());

    session.playing = true;
    scene->SetFocus(false);
    EXPECT_EQ(DataManager::ReadData<NormalSave>(), (NormalSave{true, kPlayed, 12, {kFirst}}));
    EXPECT_EQ(data.SaveHandler.NormalSave.level, 12);

    // After the developer panel's clear data nothing is written for the rest of the run.
    data.CanSave = false;
    data.UserData.coins = 1;
    session.board.moves.clear();
    scene->SetFocus(false);
    EXPECT_EQ(DataManager::ReadData<UserData>().coins, 300);
    EXPECT_EQ(DataManager::ReadData<NormalSave>().moves.size(), 1u);
    data.SaveHandler.SetSession(nullptr);
}

TEST(SaveHandler, GameFinishedWhenEveryBottleIsEmptyOrFullOfOneColour) {
    const struct {
        std::vector<int> ids;
        bool finished;
    } cases[] = {
        {{1, 1, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 0, 0}, true},
        {{}, true},
        {{3, 3, 3, 3, 7}, true},  // a trailing value fills no bottle
        {{1, 1, 1, 2}, false},
        {{0, 0, 1, 1, 0, 0, 1, 1}, false},
        {{0, 1, 1, 1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveHandler::GameFinished(c.ids), c.finished) << ::testing::PrintToString(c.ids);
}

}  // namespace
