// The rank screens in the real game, headless: the week's reward at start-up and the climb's
// auto-continue, on a fresh data folder per test. Skipped when the program has not been built.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace RankUiTests {
namespace {

namespace fs = std::filesystem;

class RankScenarioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(Program())) GTEST_SKIP() << "no drovak program at " << Program();
        std::random_device rd;
        dir = fs::temp_directory_path() / ("drovak-rank-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    static fs::path Program() {
        const char* bin = std::getenv("DROVAK_BIN_DIR");
        return fs::path(bin ? bin : DROVAK_BINARY_DIR "/bin") / "drovak";
    }
    // One run of the game at the clock `now`, with a script or a number of frames; the exit code.
    int Run(const std::string& now, const std::string& script, const std::string& arguments = "") {
        std::ofstream(dir / "script.txt") << script;
        const std::string command = "'" + Program().string() + "' --headless --seed 3 " + arguments +
                                    " --now " + now + " --data-dir '" + (dir / "data").string() +
                                    "' --script '" + (dir / "script.txt").string() + "' >'" +
                                    (dir / "out.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    nlohmann::json Record(const std::string& name) {
        std::ifstream in(dir / "data" / (name + ".json"));
        return nlohmann::json::parse(in, nullptr, false)[name];
    }
    void ChangeRecord(const std::string& name, const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json file;
        std::ifstream(dir / "data" / (name + ".json")) >> file;
        change(file[name]);
        std::ofstream(dir / "data" / (name + ".json")) << file.dump();
    }
    std::string Output() {
        std::ifstream in(dir / "out.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

constexpr const char* kReward = "UIManager/SafeArea/RankRewardUIForm";

TEST_F(RankScenarioTest, FirstStartOfANewWeekPaysLastWeeksPlaceOnce) {
    ASSERT_EQ(Run("2026-12-23T15:20", "wait 0.5s\n"), 0) << Output();
    // A strong week: more wins than anyone.
    ChangeRecord("RankData", [](nlohmann::json& rank) { rank["player"]["score"] = 200; });
    const int coins = Record("UserData")["coins"].get<int>();

    const std::string collect = std::string("waitfor ") + kReward + " active 5\nwait 0.5s\nexpect " +
                                kReward + "/Panel/Amount/Text text \"3000 coins\"\ntap " + kReward +
                                "/Panel/Next\nwait 1s\nexpect " + kReward + " inactive\n";
    ASSERT_EQ(Run("2026-12-28T09:00", collect), 0) << Output();
    EXPECT_EQ(Record("UserData")["coins"].get<int>(), coins + 3000);
    EXPECT_FALSE(Record("RankData")["rankReward"]["canGet"].get<bool>());
    EXPECT_EQ(Record("RankData")["player"]["name"], "You");

    // Started again the same day: nothing waits, no pop-up.
    ASSERT_EQ(Run("2026-12-28T10:00", std::string("wait 1s\nexpect ") + kReward + " missing\n"), 0)
        << Output();
    EXPECT_EQ(Record("UserData")["coins"].get<int>(), coins + 3000);
}

TEST_F(RankScenarioTest, ClimbCountsDownAndGoesOnByItself) {
    ASSERT_EQ(Run("2026-12-23T15:20", "wait 0.5s\n"), 0) << Output();
    // The win just counted lifts the player past the opponents on its score.
    ChangeRecord("RankData", [](nlohmann::json& rank) {
        const auto& npcs = rank["npcs"];
        rank["player"]["score"] = static_cast<int>(npcs[40]["score"].get<float>());
    });
    const std::string climb =
        "wait 1s\n"  // the game screen first, as after a level
        "form RankUpAnimUIForm popup full\n"
        "waitfor UIManager/FullScreenArea/RankUpAnimUIForm/Panel/AutoSkip active 6\n"
        "waitfor UIManager/FullScreenArea/RankUpAnimUIForm inactive 7\n";
    ASSERT_EQ(Run("2026-12-23T15:30", climb), 0) << Output();
}

// The ladder in the player's language: the default name and the time left are the language's own,
// while the record keeps "You"; the pencil starts with the whole name selected, so typing replaces it.
// Screenshots of the editing go to the build's screenshots folder for a look.
TEST_F(RankScenarioTest, TheLadderSpeaksThePlayersLanguageAndTheNameEditorReplacesTheName) {
    const struct {
        const char* lang;
        const char* you;
        const char* timeLeft;
    } cases[] = {
        {"en", "You", "4d 8h 39m"},
        {"ja", "あなた", "4日 8時間 39分"},
        {"ar", "أنت", "4 ي 8 س 39 د"},
    };
    const fs::path shots = fs::path(DROVAK_BINARY_DIR) / "screenshots";
    fs::create_directories(shots);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        fs::remove_all(dir / "data");
        const std::string rank = "UIManager/SafeArea/RankUIForm/Panel/";
        const std::string row = rank + "Rows/" + c.you + "/";
        const std::string shot = (shots / (std::string("rank_name_") + c.lang)).string();
        const std::string script =
            "wait 30 frames\n"
            "tap UIManager/SafeArea/GameUIForm/TopBar/BtnRank\nwait 1s\n"
            "expect " +
            row + "Name text \"" + c.you +
            "\"\n"
            "expect " +
            rank + "Timer/Time text \"" + c.timeLeft +
            "\"\n"
            "tap " +
            row +
            "Name/Edit\nwait 0.2s\n"
            "screenshot " +
            shot +
            "_selected.png\n"
            "type Maximilian\nwait 0.1s\n"
            "screenshot " +
            shot +
            "_typed.png\n"
            "key enter\nwait 0.2s\n"
            "expect " +
            rank + "Rows/Maximilian/Name text Maximilian\n";
        ASSERT_EQ(Run("2026-12-23T15:20", script, std::string("--lang ") + c.lang), 0) << Output();
        EXPECT_EQ(Record("RankData")["player"]["name"], "Maximilian");

        // Only looking leaves the stored default as it is.
        fs::remove_all(dir / "data");
        ASSERT_EQ(Run("2026-12-23T15:20",
                      "wait 30 frames\ntap UIManager/SafeArea/GameUIForm/TopBar/BtnRank\nwait 1s\n"
                      "tap " +
                          row + "Name/Edit\nwait 0.2s\nkey enter\nwait 0.2s\n",
                      std::string("--lang ") + c.lang),
                  0)
            << Output();
        EXPECT_EQ(Record("RankData")["player"]["name"], "You");
    }
}

}  // namespace
}  // namespace RankUiTests
