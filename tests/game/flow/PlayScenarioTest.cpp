// The level play controller in the real game, headless and driven by scenario scripts: undo through
// the undo button on the real board (a tap pour too), restart, and an unfinished board with its undo
// history kept across two runs of the program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Script pieces end in a newline so that they can be joined. Their closing `waitpours` lets the
// liquid settle before a following `board` line prints it.
const char* kUndo = "tap UIManager/SafeArea/GameUIForm/BottomBar/BtnUndo\nwaitpours\n";
const char* kRestart = "tap UIManager/SafeArea/GameUIForm/TopBar/BtnRestart\nwaitpours\n";
// Level 4 as its file lays it out.
const char* kLevel4 = "2,2,1,2 1,1,1,2 0,0,0,0 0,0,0,0";

// Each test gets its own data folder, kept between its calls of Run. A second Run therefore starts
// from what the first one saved, as a player's next launch would.
class PlayScenarioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* bin = std::getenv("DROVAK_BIN_DIR");
        program = fs::path(bin ? bin : DROVAK_BINARY_DIR "/bin") / "drovak";
        if (!fs::exists(program)) GTEST_SKIP() << "no drovak program at " << program;
        // The process id and test name keep tests running side by side out of each other's data.
        // When SetUp skips before this point, `dir` stays empty, which TearDown checks for.
        dir = fs::temp_directory_path() / ("drovak-play-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The error_code overload reports a failed removal without throwing, so cleaning up cannot
        // fail a test.
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }

    // One run of the game on the test's data folder; the `board:` and `state:` lines it printed.
    std::vector<std::string> Run(const std::string& script) {
        // The unnamed stream is closed at the end of this statement, so the script is completely
        // written before the program opens it.
        std::ofstream(dir / "script.txt") << "wait 30 frames\n" << script << "quit\n";
        // `exec` replaces the shell with the game, so the status below is the game's own. Paths
        // are quoted because they may hold spaces, and the fixed seed and clock keep runs alike.
        // `>` empties out.txt first, so Output() shows the latest run alone.
        const std::string command = "exec '" + program.string() +
                                    "' --headless --seed 7 --now 2026-03-14T09:30" + " --data-dir '" +
                                    (dir / "data").string() + "' --script '" + (dir / "script.txt").string() +
                                    "' >'" + (dir / "out.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, which has to be taken apart before the exit code can
        // be compared. The printed output goes into the failure message.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Output();
        std::vector<std::string> lines;
        std::istringstream out(Output());
        static const std::regex wanted("^(board|state): (.*)$");
        for (std::string line; std::getline(out, line);) {
            std::smatch m;
            // Group 2 is the text after `board: ` or `state: `. Other log lines are dropped, so a
            // test can index its own prints in script order.
            if (std::regex_match(line, m, wanted)) lines.push_back(m[2]);
        }
        return lines;
    }
    std::string Output() const {
        std::ifstream in(dir / "out.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path program, dir;
};

TEST_F(PlayScenarioTest, UndoWalksBackAndAnUnfinishedBoardComesBackWithItsHistoryInTheNextRun) {
    // Bottle 0 gives its two top units of colour 2 to bottle 2, then bottle 1 gives three units of
    // colour 1 to bottle 3. The two undos take these back in reverse order. The last pour is left
    // standing on purpose, so the run quits with one move in its history.
    const auto first = Run(std::string("level 4\nwait 5 frames\n") +
                           "bottle 0\nbottle 2\nwaitpours\nbottle 1\nbottle 3\nwaitpours\nboard\n" + kUndo +
                           "board\n" + kUndo + "board\nstate\nbottle 0\nbottle 2\nwaitpours\nboard\n");
    // ASSERT, since the lines below index the list and would read past its end if the game had
    // printed less.
    ASSERT_EQ(first.size(), 5u) << Output();
    EXPECT_EQ(first[0], "0,0,1,2 0,0,0,2 0,0,2,2 0,1,1,1");
    EXPECT_EQ(first[1], "0,0,1,2 1,1,1,2 0,0,2,2 0,0,0,0");
    EXPECT_EQ(first[2], kLevel4);
    EXPECT_EQ(first[3], "level=4 status=Start moves=0 form=GameUIForm");
    EXPECT_EQ(first[4], "0,0,1,2 1,1,1,2 0,0,2,2 0,0,0,0");

    // This script has no `level` command, so the board and its single move can come from nothing
    // but the saved data. The undo then reaches the level's own layout across the two runs.
    const auto second = Run(std::string("board\nstate\n") + kUndo + "board\n");
    ASSERT_EQ(second.size(), 3u) << Output();
    EXPECT_EQ(second[0], "0,0,1,2 1,1,1,2 0,0,2,2 0,0,0,0");
    EXPECT_EQ(second[1], "level=4 status=Start moves=1 form=GameUIForm");
    EXPECT_EQ(second[2], kLevel4);
}

TEST_F(PlayScenarioTest, UndoOfATapPourPutsTheUnitBackUnderTheSource) {
    const auto lines =
        Run(std::string("level 4\nwait 5 frames\n") +
            "tap UIManager/SafeArea/GameUIForm/BottomBar/BtnTap\nbottle 1\nbottle 2\nwaitpours\nboard\n" +
            kUndo + "board\n");
    ASSERT_EQ(lines.size(), 2u) << Output();
    // The tap drew the unit of colour 2 from below the three of colour 1 in bottle 1. An undo that
    // put it on top would give 2,1,1,1 instead of 1,1,1,2.
    EXPECT_EQ(lines[0], "2,2,1,2 0,1,1,1 0,0,0,2 0,0,0,0");
    EXPECT_EQ(lines[1], kLevel4);
}

TEST_F(PlayScenarioTest, RestartPutsTheLevelFileBack) {
    // The first restart comes before any pour and must leave the game in play on its form. The
    // second follows a real pour and has to restore the layout and clear the move count.
    const auto lines = Run(std::string("level 4\nwait 5 frames\n") + kRestart + "state\n" +
                           "bottle 1\nbottle 3\nwaitpours\n" + kRestart + "board\nstate\n");
    ASSERT_EQ(lines.size(), 3u) << Output();
    EXPECT_EQ(lines[0], "level=4 status=Start moves=0 form=GameUIForm");
    EXPECT_EQ(lines[1], kLevel4);
    EXPECT_EQ(lines[2], "level=4 status=Start moves=0 form=GameUIForm");
}

}  // namespace
