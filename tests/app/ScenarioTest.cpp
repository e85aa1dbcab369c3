// Whole-program runs: the real drovak binary, headless, driven by scenario scripts, on a fresh data
// folder per test.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class ScenarioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("drovak-scenario-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    static fs::path Program() {
        const char* bin = std::getenv("DROVAK_BIN_DIR");
        return fs::path(bin ? bin : DROVAK_BINARY_DIR "/bin") / "drovak";
    }
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Every run sees the same clock unless a test names another.
    std::string Command(const std::string& arguments, const std::string& now = "2026-03-14T09:30") const {
        return "exec '" + Program().string() + "' --headless --seed 7 --now " + now + " --data-dir '" +
               (dir_ / "data").string() + "' " + arguments + " >'" + (dir_ / "stdout.txt").string() +
               "' 2>'" + (dir_ / "stderr.txt").string() + "'";
    }
    // Runs drovak on the test's data folder; arguments go through a shell, so keep them plain.
    RunResult Run(const std::string& arguments, const std::string& now = "2026-03-14T09:30") const {
        const int status = std::system(Command(arguments, now).c_str());
        RunResult result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = Read(dir_ / "stdout.txt");
        result.err = Read(dir_ / "stderr.txt");
        return result;
    }
    RunResult RunScript(const std::string& script, const std::string& now = "2026-03-14T09:30",
                        const std::string& arguments = "") const {
        const auto file = Write("script.txt", script);
        return Run("--script '" + file.string() + "' " + arguments, now);
    }
    // Starts drovak, waits until its output shows `marker`, then kills it outright (no focus loss, no
    // clean exit), as the phone does to an app in the background.
    RunResult RunAndKill(const std::string& script, const std::string& marker) const {
        const auto file = Write("script.txt", script);
        const std::string command = Command("--script '" + file.string() + "'");
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        RunResult result;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Read(dir_ / "stdout.txt").find(marker) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {  // ended on its own: a failure to report
                result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                result.out = Read(dir_ / "stdout.txt");
                result.err = Read(dir_ / "stderr.txt");
                return result;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
        result.out = Read(dir_ / "stdout.txt");
        result.err = Read(dir_ / "stderr.txt");
        return result;
    }
    // The value after "prefix" on the last line of out that has it.
    static const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path) {
        for (const auto& object : dump["objects"])
            if (object["path"] == path) return &object;
        return nullptr;
    }
    static std::string LastLine(const std::string& out, const std::string& prefix) {
        std::string found;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(prefix, 0) == 0) found = line.substr(prefix.size());
        return found;
    }
    nlohmann::json Saved(const std::string& record) const {
        const std::string text = Read(dir_ / "data" / (record + ".json"));
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text)[record];
    }
    nlohmann::json SavedUserData() const { return Saved("UserData"); }
    // Changes one record on disk between two runs, as an older version or another day left it.
    void Edit(const std::string& record, const std::function<void(nlohmann::json&)>& change) const {
        const fs::path file = dir_ / "data" / (record + ".json");
        auto json = nlohmann::json::parse(Read(file));
        change(json[record]);
        std::ofstream(file) << json.dump();
    }

    fs::path dir_;
};

// Level 1 is one pour: three units of a colour over one, on a fresh start with its tutorial.
TEST_F(ScenarioTest, AFreshStartOpensLevelOneWithItsTutorialAndItsPourWinsIt) {
    const RunResult run = RunScript(
        "wait 30 frames\n"
        "state\n"
        "board\n"
        "dump start.json\n"
        "bottle 0\n"
        "dump lifted.json\n"
        "bottle 1\n"
        "waitpours\n"
        "wait 1s\n"
        "state\n"
        "wait 2s\n"
        "tap UIManager/FullScreenArea/EndScreenUIForm/Safe/Case1/BtnNext1\n"
        "wait 10s\n"
        "state\n"
        "board\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::string first, board;
    std::getline(lines, first);
    std::getline(lines, board);
    EXPECT_EQ(first, "state: level=1 status=Start moves=0 form=GameUIForm") << run.out;
    EXPECT_EQ(board, "board: 0,1,1,1 0,0,0,1");
    // The win moves the saved level on and the end screen comes up over the board; its next button
    // leads, through the ladder's climb, to level 2.
    std::string won;
    std::getline(lines, won);
    EXPECT_EQ(won, "state: level=2 status=Won moves=1 form=EndScreenUIForm") << run.out;
    EXPECT_EQ(LastLine(run.out, "state: "), "level=2 status=Start moves=0 form=GameUIForm") << run.out;
    EXPECT_EQ(LastLine(run.out, "board: "), "1,1,2,2 2,2,1,1 0,0,0,0");

    // The tutorial: the hand points the way and the tool bar stays away; the guide line says to lift
    // a bottle, and once one is lifted, to pour it.
    const auto start = nlohmann::json::parse(Read(dir_ / "start.json"));
    const auto lifted = nlohmann::json::parse(Read(dir_ / "lifted.json"));
    const std::string screen = "UIManager/SafeArea/GameUIForm/";
    const auto* hand = FindObject(start, screen + "ClickAnim");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE((*hand)["active"].get<bool>());
    EXPECT_EQ((*hand)["alpha"], 1.0);
    EXPECT_EQ((*FindObject(start, screen + "BottomBar"))["alpha"], 0.0);
    EXPECT_EQ((*FindObject(start, screen + "TxtGuide"))["alpha"], 1.0);
    EXPECT_EQ((*FindObject(start, screen + "TxtGuide"))["text"], "Tap a bottle to lift it!");
    EXPECT_EQ((*FindObject(lifted, screen + "TxtGuide"))["alpha"], 1.0);
    EXPECT_EQ((*FindObject(lifted, screen + "TxtGuide"))["text"], "Now tap another bottle to pour into it!");
}

// Level 5 asks for the rating prompt; declining it must still lead on to the end screen, not leave a
// won board with nothing to tap. Its stored solution: 1->3, 2->3, 2->1, 2->3.
TEST_F(ScenarioTest, ARatingPromptLevelOpensThePromptAndItsCancelEndsOnTheEndScreen) {
    const RunResult run = RunScript(
        "level 5\nwait 2 frames\n"
        "bottle 0\nbottle 2\nwaitpours\n"
        "bottle 1\nbottle 2\nwaitpours\n"
        "bottle 1\nbottle 0\nwaitpours\n"
        "bottle 1\nbottle 2\nwaitpours\n"
        "wait 1s\nstate\n"
        "wait 3s\ntap UIManager/SafeArea/ReviewUIForm/Panel/Cancel\nwait 1s\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("state: level=6 status=Won moves=4 form=ReviewUIForm"), std::string::npos)
        << run.out;
    EXPECT_EQ(LastLine(run.out, "state: "), "level=6 status=Won moves=4 form=EndScreenUIForm") << run.err;
}

// The developer log lands beside the records, a fresh file each run with the previous one kept.
TEST_F(ScenarioTest, EachRunWritesItsDeveloperLogToTheDataFolderAndKeepsThePreviousOne) {
    ASSERT_EQ(RunScript("wait 30 frames\nstate\n").exitCode, 0);
    const RunResult second = RunScript("wait 30 frames\nstate\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::string log = Read(dir_ / "data" / "drovak.log");
    EXPECT_NE(log.find("drovak 0.1.0 (pid "), std::string::npos) << log;
    EXPECT_NE(log.find("[launch] playable after"), std::string::npos) << log;
    EXPECT_NE(log.find("configuration "), std::string::npos) << log;
    EXPECT_NE(Read(dir_ / "data" / "drovak.log.1").find("[launch] playable after"), std::string::npos);
    // A headless run still tells its caller everything.
    EXPECT_NE(second.err.find("[launch] playable after"), std::string::npos) << second.err;
}

TEST_F(ScenarioTest, AutoplayWinsLevelsOneToTwentyAndTheProgressIsSaved) {
    const RunResult run = Run("--autoplay 20");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[autoplay] won level 20 "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("stopping"), std::string::npos) << run.err;
    EXPECT_EQ(SavedUserData()["level"], 21);

    // The next start goes on from level 21.
    const RunResult again = RunScript("wait 30 frames\nstate\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(LastLine(again.out, "state: "), "level=21 status=Start moves=0 form=GameUIForm");
}

// The autoplayer meets what a player meets after a win: level 5's rating prompt ("not now"), every
// end screen (Next) and the ladder's climb (Next). So eight wins from a fresh start pay the player's
// 8 x 25 coins and eight ladder points.
TEST_F(ScenarioTest, AutoplayTapsThroughThePromptAndTheEndScreensLikeAPlayer) {
    const RunResult run = Run("--autoplay 8");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[autoplay] won level 8 "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[autoplay] ReviewUIForm: Cancel"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[autoplay] EndScreenUIForm: BtnNext1"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[autoplay] RankUpAnimUIForm: Next"), std::string::npos) << run.err;
    EXPECT_EQ(SavedUserData()["coins"], 8 * 25);
    EXPECT_EQ(SavedUserData()["level"], 9);
    EXPECT_EQ(Saved("RankData")["player"]["score"], 8);
}

// The consent flow starts with the game: where the SDK's settings require consent (everywhere, or the
// phone's country among its regions) the notice covers the first screen until answered, and the answer
// is kept; elsewhere nothing is asked.
TEST_F(ScenarioTest, TheConsentNoticeShowsWhereTheSdkRequiresItAndItsAnswerIsKept) {
    const std::string look = "wait 30 frames\ndump screen.json\n";
    auto noticeShown = [this] {
        const auto dump = nlohmann::json::parse(Read(dir_ / "screen.json"));
        const auto* notice = FindObject(dump, "AdOverlay/ConsentNotice");
        return notice != nullptr && (*notice)["active"].get<bool>();
    };
    RunResult run = RunScript(look + "tap AdOverlay/ConsentNotice/Decline\nwait 2 frames\n",
                              "2026-03-14T09:30", "--ad-sdk consentEverywhere=true");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(nlohmann::json::parse(Read(dir_ / "data" / "ads" / "consent.json"))["answer"], "declined");
    run = RunScript(look, "2026-03-14T09:30", "--ad-sdk consentEverywhere=true");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(noticeShown()) << "asked once";

    for (const auto& [country, asked] : {std::pair{"DE", true}, std::pair{"US", false}}) {
        SCOPED_TRACE(country);
        fs::remove_all(dir_ / "data");
        run = RunScript(look, "2026-03-14T09:30", std::string("--country ") + country);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(noticeShown(), asked);
    }

    // The autoplayer answers it as a player would, and plays on.
    fs::remove_all(dir_ / "data");
    run = Run("--autoplay 1 --ad-sdk consentEverywhere=true");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[autoplay] consent notice: declining"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[autoplay] won level 1 "), std::string::npos) << run.err;
}

// The first twenty levels played by script, tap by tap, through their stored solutions
// (tests/fixtures/first_levels.txt, made by tools/scenario/first_levels.py): every one ends won.
TEST_F(ScenarioTest, AScriptPlaysLevelsOneToTwentyThroughTheirStoredSolutions) {
    std::ifstream file(std::filesystem::path(DROVAK_SOURCE_DIR) / "tests/fixtures/first_levels.txt");
    ASSERT_TRUE(file) << "tests/fixtures/first_levels.txt";
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const RunResult run = RunScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream out(run.out);
    int wins = 0;
    for (std::string line; std::getline(out, line);) {
        if (line.rfind("state: ", 0) != 0) continue;
        ++wins;
        EXPECT_EQ(line.rfind("state: level=" + std::to_string(wins + 1) + " status=Won ", 0), 0u) << line;
    }
    EXPECT_EQ(wins, 20);
}

// The autoplayer takes the game as it finds it: an unfinished board from the last run, under a
// pop-up that start-up opened.
TEST_F(ScenarioTest, AutoplayCarriesOnFromASavedBoardUnderAPopUp) {
    ASSERT_EQ(RunScript("level 3\nwait 2 frames\nbottle 0\nbottle 2\nwaitpours\n").exitCode, 0);
    Edit("RankData", [](nlohmann::json& rank) {
        rank["rankReward"] = {{"canGet", true}, {"rank", 2}, {"coin", 300}};
    });
    const RunResult run = Run("--autoplay 2");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A player collects the waiting reward.
    EXPECT_NE(run.err.find("[autoplay] RankRewardUIForm: Next"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[autoplay] won level 3 "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[autoplay] won level 4 "), std::string::npos) << run.err;
    EXPECT_EQ(SavedUserData()["level"], 5);
    EXPECT_EQ(SavedUserData()["coins"], 300 + 2 * 25);
}

// Start-up's first start of the day: the skin guide's daily counter is reset once per calendar day,
// and the login day is moved on.
TEST_F(ScenarioTest, TheFirstStartOfADayResetsTheShopGuideCounterOnce) {
    ASSERT_EQ(Run("--frames 30").exitCode, 0);
    EXPECT_EQ(Saved("ShopData")["canShowGuideCount"], 1);
    const auto firstLogin = Saved("DateData")["lastTimeLogin"].get<std::int64_t>();
    EXPECT_GT(firstLogin, 0);

    Edit("ShopData", [](nlohmann::json& shop) { shop["canShowGuideCount"] = 0; });
    ASSERT_EQ(Run("--frames 30", "2026-03-14T23:50").exitCode, 0);
    EXPECT_EQ(Saved("ShopData")["canShowGuideCount"], 0)
        << "a second start on the same day reset the counter";
    EXPECT_EQ(Saved("DateData")["lastTimeLogin"].get<std::int64_t>(), firstLogin);

    ASSERT_EQ(Run("--frames 30", "2026-03-15T00:10").exitCode, 0);
    EXPECT_EQ(Saved("ShopData")["canShowGuideCount"], 1);
    EXPECT_GT(Saved("DateData")["lastTimeLogin"].get<std::int64_t>(), firstLogin);
}

// The ladder's week is checked before the reward test, so the first start of a new week offers the
// reward of the week that ended; a reward still waiting is offered on a start of the same day.
TEST_F(ScenarioTest, ALadderRewardOpensOverTheGameScreenAtStart) {
    ASSERT_EQ(Run("--frames 30").exitCode, 0);
    Edit("RankData", [](nlohmann::json& rank) { rank["player"]["score"] = 100000; });
    // Saturday the 14th, then Monday the 16th: a new week.
    const RunResult nextWeek = RunScript("wait 30 frames\nstate\n", "2026-03-16T08:00");
    ASSERT_EQ(nextWeek.exitCode, 0) << nextWeek.err;
    EXPECT_EQ(LastLine(nextWeek.out, "state: "), "level=1 status=Start moves=0 form=RankRewardUIForm");

    Edit("RankData", [](nlohmann::json& rank) {
        rank["rankReward"] = {{"canGet", true}, {"rank", 2}, {"coin", 300}};
    });
    const RunResult sameDay = RunScript("wait 30 frames\nstate\n", "2026-03-16T09:00");
    ASSERT_EQ(sameDay.exitCode, 0) << sameDay.err;
    EXPECT_EQ(LastLine(sameDay.out, "state: "), "level=1 status=Start moves=0 form=RankRewardUIForm");
}

// Level 3: [1,1,2,1] [2,2,2,1] and two empty bottles; its stored solution starts 2->3, 1->2.
TEST_F(ScenarioTest, AKilledGameComesBackWithItsUnfinishedBoardAndUndoHistory) {
    const RunResult first = RunAndKill(
        "wait 30 frames\n"
        "level 3\n"
        "wait 10 frames\n"
        "bottle 1\nbottle 2\nwaitpours\n"
        "board\n"
        "bottle 0\nbottle 1\nwaitpours\n"
        "board\n"
        "state\n"
        "focus lost\n"
        "wait 2 frames\n"
        "print ready\n"
        "wait 600s\n",
        "ready");
    ASSERT_EQ(first.exitCode, 128 + SIGKILL) << first.err;
    ASSERT_EQ(LastLine(first.out, "state: "), "level=3 status=Start moves=2 form=GameUIForm") << first.out;
    const std::string afterFirstPour = LastLine(first.out.substr(0, first.out.rfind("board: ")), "board: ");
    const std::string board = LastLine(first.out, "board: ");
    ASSERT_EQ(afterFirstPour, "1,1,2,1 0,0,0,1 0,2,2,2 0,0,0,0");

    // Back on the same board with both pours to undo; the undo button takes back the last one.
    const RunResult second = RunScript(
        "wait 30 frames\nboard\nstate\n"
        "tap UIManager/SafeArea/GameUIForm/BottomBar/BtnUndo\nwaitpours\nboard\nstate\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    std::istringstream lines(second.out);
    std::string restored, restoredState, undone, undoneState;
    std::getline(lines, restored);
    std::getline(lines, restoredState);
    std::getline(lines, undone);
    std::getline(lines, undoneState);
    EXPECT_EQ(restored, "board: " + board);
    EXPECT_EQ(restoredState, "state: level=3 status=Start moves=2 form=GameUIForm");
    EXPECT_EQ(undone, "board: " + afterFirstPour);
    EXPECT_EQ(undoneState, "state: level=3 status=Start moves=1 form=GameUIForm");
}

// Taps by path go through the real input routing to the game's buttons; texts come translated from
// the phone's language on a first start.
TEST_F(ScenarioTest, ScriptsTapTheGamesButtonsAndReadItsTranslatedTexts) {
    const struct {
        const char* lang;
        const char* title;
    } cases[] = {{"en", "Level 1"}, {"ja", "\u30ec\u30d9\u30eb 1"}, {"hi", "\u0932\u0947\u0935\u0932 1"}};
    for (const auto& c : cases) {
        const RunResult run = Run("--lang " + std::string(c.lang) + " --script '" +
                                  Write("script.txt",
                                        "wait 30 frames\n"
                                        "dump screen.json\n"
                                        "tap UIManager/SafeArea/GameUIForm/TopBar/BtnRank\n"
                                        "wait 1s\n"
                                        "state\n"
                                        "key back\n"
                                        "wait 1s\n"
                                        "state\n")
                                      .string() +
                                  "'");
        ASSERT_EQ(run.exitCode, 0) << c.lang << run.err;
        const auto dump = nlohmann::json::parse(Read(dir_ / "screen.json"));
        const auto* title = FindObject(dump, "UIManager/SafeArea/GameUIForm/TopBar/TxtLevel");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ((*title)["text"], c.title) << c.lang;
        std::istringstream lines(run.out);
        std::string opened, closed;
        std::getline(lines, opened);
        std::getline(lines, closed);
        EXPECT_EQ(opened, "state: level=1 status=Start moves=0 form=RankUIForm") << c.lang;
        EXPECT_EQ(closed, "state: level=1 status=Start moves=0 form=GameUIForm") << c.lang;
        std::filesystem::remove_all(dir_ / "data");
    }
}

TEST_F(ScenarioTest, TheDebugPanelComesOnlyWhenAskedAndSkipsALevel) {
    const std::string script =
        "wait 30 frames\n"
        "tap UIManager/TopLayer/DebugTools/Switch\n"
        "wait 0.5s\n"
        "tap UIManager/TopLayer/DebugTools/Buttons/Next\n"
        "wait 0.5s\n"
        "state\n";
    const RunResult run = RunScript(script, "2026-03-14T09:30", "--debug-panel");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LastLine(run.out, "state: "), "level=2 status=Start moves=0 form=GameUIForm");

    const RunResult without = RunScript(script);
    EXPECT_EQ(without.exitCode, 1);
    EXPECT_NE(without.err.find("tap: no object 'UIManager/TopLayer/DebugTools/Switch'"), std::string::npos)
        << without.err;
}

TEST_F(ScenarioTest, ADailyChallengeDayIsPlayedAsIfPickedInTheCalendar) {
    const RunResult run = RunScript(
        "daily 0\n"
        "wait 0.5s\n"
        "expect UIManager/SafeArea/GameUIForm/TopBar/TxtMove active\n"
        "expect UIManager/SafeArea/GameUIForm/TopBar/TxtLevel inactive\n"
        "state\n",
        "2026-03-14T09:30");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LastLine(run.out, "state: "), "level=1 status=Start moves=0 form=GameUIForm");
}

TEST_F(ScenarioTest, TheBackKeysQuitConfirmationEndsTheGameAndKeepsItsProgress) {
    const RunResult run = RunScript(
        "wait 30 frames\nbottle 0\nbottle 1\nwaitpours\nlevel 3\nwait 1s\n"
        "key back\nwait 0.5s\ntap UIManager/SafeArea/QuitConfirmUIForm/Panel/Quit\nwait 1s\nprint never\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("never"), std::string::npos) << run.out;
    EXPECT_EQ(SavedUserData()["level"], 3);
}

TEST_F(ScenarioTest, BadScriptsFailWithTheLineAndANonZeroExit) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\nfly away\n", "script.txt:2: unknown command 'fly'"},
        {"bottle -1\n", "script.txt:1: bottle: one whole number of at least 0 expected"},
        {"wait 30 frames\nbottle 9\nprint never\n",
         "script.txt:2: bottle: no bottle 9 on the board (2 bottles)"},
        {"level 0\n", "script.txt:1: level: one whole number of at least 1 expected"},
        {"daily x\n", "script.txt:1: daily: one whole number of at least 0 expected"},
        {"form GameUIForm sideways\n", "script.txt:1: form: 'sideways' is not popup, default, safe or full"},
        {"wait 10 frames\nform NoSuchForm popup\n", "script.txt:2: form: 'NoSuchForm' cannot be shown"},
        {"waitpours soon\n", "script.txt:1: waitpours: an optional time-out in seconds expected"},
        {"tap 2000 10\n", "script.txt:1: tap: the position lies outside every screen (at most 1440 x 2700)"},
    };
    for (const auto& c : cases) {
        const RunResult run = RunScript(c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("never"), std::string::npos);
    }
}

TEST_F(ScenarioTest, TheGameSeesTheClockOfNow) {
    const RunResult run = RunScript("print {now} frame {frame}\nwait 61s\nprint {now} at {seconds}\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2026-03-14T09:30:00 frame 0\n2026-03-14T09:31:01 at 61.000\n");
}

TEST_F(ScenarioTest, CommandLineChecksItsOptions) {
    EXPECT_EQ(Run("--frames 3").exitCode, 0);
    EXPECT_EQ(Run("--frames 3 --debug-panel").exitCode, 0);
    for (const char* bad :
         {"--now 2026-02-31T10:00", "--now yesterday", "--frames 0", "--fps 0", "--bogus", "--autoplay 0",
          "--script /nonexistent/script.txt", "--assets /nonexistent/package", "--seed -1",
          "--seed 18446744073709551616", "--seed 1e3", "--frames 9223372036854775808", "--frames 2.5",
          "--fps nan", "--fps inf", "--fps 1001", "--autoplay 99999999999"}) {
        const RunResult run = Run(bad);
        EXPECT_EQ(run.exitCode, 2) << bad << "\n" << run.err;
        EXPECT_NE(run.err.find("Run with --help"), std::string::npos) << bad << "\n" << run.err;
    }
    // Without the fixture's own --seed and --data-dir: an empty data folder would silently be the
    // default one.
    const auto bare = [this](const std::string& arguments) {
        const int status = std::system(("'" + Program().string() + "' --headless " + arguments +
                                        " >/dev/null 2>'" + (dir_ / "bare.txt").string() + "'")
                                           .c_str());
        return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(dir_ / "bare.txt"));
    };
    const auto [emptyStatus, emptyErr] = bare("--frames 3 --data-dir ''");
    EXPECT_EQ(emptyStatus, 2) << emptyErr;
    EXPECT_NE(emptyErr.find("--data-dir: '' is not a folder name"), std::string::npos) << emptyErr;
    const auto [edgeStatus, edgeErr] = bare("--frames 3 --seed 18446744073709551615 --fps 30.5 --data-dir '" +
                                            (dir_ / "data").string() + "'");
    EXPECT_EQ(edgeStatus, 0) << edgeErr;
    const RunResult noPackage = Run("--frames 1 --assets '" + dir_.string() + "'");
    EXPECT_EQ(noPackage.exitCode, 1);
    EXPECT_NE(noPackage.err.find("has no manifest.json"), std::string::npos) << noPackage.err;
}

// ---- A win is one step on disk ----
// Level 1 is one pour (bottle 0 onto bottle 1); level 5 opens the rating prompt, its stored solution
// is 1->3, 2->3, 2->1, 2->3.
constexpr const char* kWinLevelOne = "wait 30 frames\nbottle 0\nbottle 1\n";
constexpr const char* kWinLevelFive =
    "level 5\nwait 2 frames\n"
    "bottle 0\nbottle 2\nwaitpours\nbottle 1\nbottle 2\nwaitpours\n"
    "bottle 1\nbottle 0\nwaitpours\nbottle 1\nbottle 2\nwaitpours\n";

// Quitting while the winning pour still flows stores the sorted board under the level: the next start
// counts it as won instead of starting the level over.
TEST_F(ScenarioTest, AQuitDuringTheWinningPourStillWinsTheLevel) {
    const RunResult first = RunScript(std::string(kWinLevelOne) + "wait 10 frames\nstate\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(LastLine(first.out, "state: "), "level=1 status=Start moves=1 form=GameUIForm") << first.out;

    const RunResult second = RunScript("wait 30 frames\nstate\nboard\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(LastLine(second.out, "state: "), "level=2 status=Won moves=1 form=EndScreenUIForm")
        << second.out << second.err;
    EXPECT_EQ(SavedUserData()["level"], 2);
    EXPECT_EQ(SavedUserData()["coins"], 25);
    EXPECT_EQ(Saved("RankData")["player"]["score"], 1);
}

// Killed outright (no focus loss) just after the win: the level number, the coins and the ladder's
// point were stored with the win itself.
TEST_F(ScenarioTest, AKillRightAfterAWinKeepsTheWin) {
    const RunResult first = RunAndKill(std::string(kWinLevelOne) +
                                           "waitpours\nwait 2 frames\nstate\n"
                                           "print ready\nwait 600s\n",
                                       "ready");
    ASSERT_EQ(first.exitCode, 128 + SIGKILL) << first.err;
    ASSERT_EQ(LastLine(first.out, "state: "), "level=2 status=Won moves=1 form=EndScreenUIForm") << first.out;
    EXPECT_EQ(SavedUserData()["level"], 2);
    EXPECT_EQ(SavedUserData()["coins"], 25);
    EXPECT_EQ(Saved("RankData")["player"]["score"], 1);

    const RunResult second = RunScript("wait 30 frames\nstate\nboard\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(LastLine(second.out, "state: "), "level=2 status=Start moves=0 form=GameUIForm") << second.out;
    EXPECT_EQ(LastLine(second.out, "board: "), "1,1,2,2 2,2,1,1 0,0,0,0");
}

// The ladder counts each level once: winning level 1 again (after a crash, or from the developer
// panel) pays its coins but adds no second point.
TEST_F(ScenarioTest, ALevelWonAgainCountsOnceOnTheLadder) {
    ASSERT_EQ(
        RunAndKill(std::string(kWinLevelOne) + "waitpours\nwait 2 frames\nprint ready\nwait 600s\n", "ready")
            .exitCode,
        128 + SIGKILL);
    ASSERT_EQ(Saved("RankData")["player"]["score"], 1);
    const RunResult again = RunScript(
        "wait 30 frames\nlevel 1\nwait 2 frames\nbottle 0\nbottle 1\n"
        "waitpours\nwait 1s\nstate\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(LastLine(again.out, "state: "), "level=2 status=Won moves=1 form=EndScreenUIForm") << again.out;
    EXPECT_EQ(Saved("RankData")["player"]["score"], 1);
    EXPECT_EQ(Saved("RankData")["lastLevelCounted"], 1);
    EXPECT_EQ(SavedUserData()["coins"], 50);
}

// Level 5 opens the rating prompt before the end screen; leaving the game there keeps what the win
// earned.
TEST_F(ScenarioTest, AQuitAtTheRatingPromptKeepsTheWinsCoinsAndLadderPoint) {
    const RunResult first = RunScript(std::string(kWinLevelFive) + "wait 1s\nstate\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(LastLine(first.out, "state: "), "level=6 status=Won moves=4 form=ReviewUIForm") << first.out;
    EXPECT_EQ(SavedUserData()["level"], 6);
    EXPECT_EQ(SavedUserData()["coins"], 25);
    EXPECT_EQ(Saved("RankData")["player"]["score"], 1);

    const RunResult second = RunScript("wait 30 frames\nstate\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(LastLine(second.out, "state: "), "level=6 status=Start moves=0 form=GameUIForm") << second.out;
    EXPECT_EQ(SavedUserData()["coins"], 25);
}

// Frames drawn only where they changed look exactly like frames drawn whole: with DROVAK_CHECK_DIRTY
// each frame drawn in part is drawn again whole and compared, channel by channel. Pours cross the
// board, one lands while another starts, an undo and a screen over the board come and go.
// A phone of any shape shows the whole game with no bars: the board keeps its place about the
// screen's middle, the bars keep to their edges, and a finger on a bottle where it is drawn lifts it
// and pours. Past 3:4 the screen stops growing and the window shows bars (1280 x 800).
TEST_F(ScenarioTest, WindowsOfEveryShapeShowTheWholeGameAndTapsLandOnTheBottles) {
    struct Case {
        const char* window;
        float width, height;  // the screen it shows, in reference pixels
    };
    const Case cases[] = {
        {"540x960", 1080, 1920}, {"540x1200", 1080, 2400}, {"600x800", 1440, 1920}, {"1280x800", 1440, 1920}};
    const std::string screen = "UIManager/SafeArea/GameUIForm/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        setenv("DROVAK_OFFSCREEN_SIZE", c.window, 1);
        RunResult run = RunScript("level 7\nwait 1s\ndump shape.json\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto dump = nlohmann::json::parse(Read(dir_ / "shape.json"));
        const auto rect = [&](const std::string& path) {
            const auto* object = FindObject(dump, path);
            return object ? (*object)["rect"].get<std::vector<float>>() : std::vector<float>(4, -1.0f);
        };
        EXPECT_EQ(rect("UIManager"), (std::vector<float>{0, 0, c.width, c.height}));
        // Where the design screen has them, moved by half the extra room: the board stays centred.
        const float dx = (c.width - 1080) / 2, dy = (c.height - 1920) / 2;
        const auto first = rect(screen + "Board/PipeManager/Pipe0"),
                   empty = rect(screen + "Board/PipeManager/Pipe3");
        EXPECT_EQ(first, (std::vector<float>{61 + dx, 820 + dy, 110, 380}));
        EXPECT_EQ(rect(screen + "TopBar/BtnRestart")[0], c.width - 225) << "the top bar's right end";
        EXPECT_EQ(rect(screen + "BottomBar/BtnUndo")[1], c.height - 450) << "the bottom bar's foot";

        // Taps at the points drawn: bottle 0's three 2s go into the empty bottle 3.
        const auto centre = [](const std::vector<float>& r) {
            return std::to_string(int(r[0] + r[2] / 2)) + " " + std::to_string(int(r[1] + r[3] / 2));
        };
        fs::remove_all(dir_ / "data");
        run = RunScript("level 7\nwait 1s\nboard\ntap " + centre(first) + "\nwait 2 frames\ntap " +
                        centre(empty) + "\nwaitpours\nboard\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(LastLine(run.out, "board: "), "0,0,0,3 1,1,1,3 3,2,3,1 0,2,2,2 0,0,0,0") << run.out;
        fs::remove_all(dir_ / "data");
    }
    unsetenv("DROVAK_OFFSCREEN_SIZE");
}

// A long phone with a notch and a home bar: the end screen's line of pours stays just under its title
// (which stands off the middle), the advert banner sits above the home bar, not under it, and a
// pop-up's dim reaches over both.
TEST_F(ScenarioTest, ALongPhoneWithANotchKeepsTheParLineUnderTheTitleTheBannerClearAndDimsItAll) {
    setenv("DROVAK_OFFSCREEN_SIZE", "540x1200", 1);
    setenv("DROVAK_SAFE_AREA", "0,130,0,90", 1);
    RunResult run = RunScript("wait 1s\nbottle 0\nbottle 1\nwaitpours\nwait 1.5s\ndump end.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto end = nlohmann::json::parse(Read(dir_ / "end.json"));
    const std::string safe = "UIManager/FullScreenArea/EndScreenUIForm/Safe/";
    const auto* title = FindObject(end, safe + "Title");
    const auto* line = FindObject(end, safe + "ParLine");
    ASSERT_TRUE(title && line);
    const float titleFoot = (*title)["rect"][1].get<float>() + (*title)["rect"][3].get<float>();
    const float lineTop = (*line)["rect"][1].get<float>();
    // As on the design screen: 5 pixels apart.
    EXPECT_EQ(lineTop - titleFoot, 5.0f) << (*title)["rect"] << " " << (*line)["rect"];

    fs::remove_all(dir_ / "data");
    run = RunScript(
        "level 7\nwait 2s\ndump level.json\ntap UIManager/SafeArea/GameUIForm/TopBar/BtnSetting\n"
        "wait 1s\ndump popup.json\n",
        "2026-03-14T09:30", "--ad-sdk always-ready");
    unsetenv("DROVAK_OFFSCREEN_SIZE");
    unsetenv("DROVAK_SAFE_AREA");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto level = nlohmann::json::parse(Read(dir_ / "level.json"));
    const auto* banner = FindObject(level, "AdOverlay/Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE((*banner)["active"].get<bool>());
    EXPECT_EQ((*banner)["rect"], nlohmann::json({0.0, 2400.0 - 90 - 150, 1080.0, 150.0}));
    // A pop-up in the safe area dims the notch and home bar strips too.
    const auto popup = nlohmann::json::parse(Read(dir_ / "popup.json"));
    const auto* dim = FindObject(popup, "UIManager/SafeArea/SettingsUIForm/Dim");
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ((*dim)["rect"], nlohmann::json({0.0, 0.0, 1080.0, 2400.0}));
}

TEST_F(ScenarioTest, FramesDrawnInPartLookLikeFramesDrawnWhole) {
    // Straight into the offscreen surface, which keeps its frame, and through the canvas.
    for (const char* draw : {"auto", "canvas"}) {
        setenv("DROVAK_CHECK_DIRTY", "1", 1);
        setenv("DROVAK_DRAW", draw, 1);
        const RunResult run = RunScript(
            "wait 30 frames\n"
            "level 400\n"
            "wait 60 frames\n"
            "measure begin\n"
            "bottle 0\nbottle 11\nwait 20 frames\n"
            "bottle 1\nbottle 12\nwait 40 frames\n"
            "bottle 7\nbottle 13\n"
            "waitpours\n"
            "tap UIManager/SafeArea/GameUIForm/BottomBar/BtnUndo\n"
            "waitpours\n"
            "tap UIManager/SafeArea/GameUIForm/TopBar/BtnRank\n"
            "wait 1s\n"
            "key back\n"
            "wait 1s\n"
            "measure end\n",
            "2026-03-14T09:30", "--ad-sdk always-ready");
        unsetenv("DROVAK_CHECK_DIRTY");
        unsetenv("DROVAK_DRAW");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        int checked = 0;
        std::istringstream lines(run.err + run.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("[dirty] frame") == std::string::npos) continue;
            ++checked;
            EXPECT_NE(line.find(" 0 channel values differ"), std::string::npos) << draw << ": " << line;
        }
        EXPECT_GT(checked, 100) << draw << ": " << run.err;
        std::filesystem::remove_all(dir_ / "data");
    }
}

}  // namespace
