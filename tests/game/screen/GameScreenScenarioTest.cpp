// The real game, headless, driven by a script: the prop buttons through the real board and level
// controller, and the stocks they leave in the saved record. Skipped where the program is not built.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Returns the whole file as text. A file that cannot be opened gives an empty string, which
// SavedUser relies on to tell that there is no record.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The value after prefix on the n-th line (0-based) that starts with it; empty when there is none.
std::string Line(const std::string& out, const std::string& prefix, int n) {
    std::istringstream lines(out);
    // The prefix is tested first, so n goes down only on matching lines: with n = 1 the first
    // match lowers it to 0 and the second match is returned.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0 && n-- == 0) return line.substr(prefix.size());
    return {};
}

// Runs the built program as a child process in a folder of its own. Run writes the script, starts
// the game and returns what it printed; SavedUser then reads the record that the same run left in
// the data folder, so it has to be called after Run.
class GameScreenScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        // The environment variable wins over the folder compiled in, so the test can be pointed at
        // another build.
        const char* bin = std::getenv("DROVAK_BIN_DIR");
        program = fs::path(bin ? bin : DROVAK_BINARY_DIR "/bin") / "drovak";
        // Skipping leaves SetUp here with dir still empty, which is why TearDown checks it before
        // deleting.
        if (!fs::exists(program)) GTEST_SKIP() << "no drovak program here";
        std::random_device rd;
        dir = fs::temp_directory_path() / ("drovak-screen-scenario-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // With an error code remove_all reports a failed deletion there instead of throwing out of
        // TearDown.
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    std::string Run(const std::string& script, int& exitCode) {
        std::ofstream(dir / "script.txt") << script;
        // The shell is replaced by the program through exec, so the status is the program's own. A
        // fixed seed, clock and language keep the board and texts the same from run to run, and
        // error output joins the normal output for the failure messages.
        const std::string command =
            "exec '" + program.string() + "' --headless --seed 7 --now 2026-03-14T09:30 " +
            "--lang en --ad-sdk never-ready --data-dir '" + (dir / "data").string() + "' --script '" +
            (dir / "script.txt").string() + "' >'" + (dir / "out.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // A program ended by a signal has no exit code; -1 keeps it from passing as success.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return Read(dir / "out.txt");
    }
    // An absent or empty record gives a null value instead of a parse error.
    nlohmann::json SavedUser() const {
        const std::string text = Read(dir / "data" / "UserData.json");
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text)["UserData"];
    }

    fs::path program;
    fs::path dir;
};

TEST_F(GameScreenScenario, PropsPlayUndoAndAddABottleOnTheRealBoard) {
    const std::string bar = "UIManager/SafeArea/GameUIForm/BottomBar/";
    int exitCode = -1;
    // The script prints the board three times (at the start, after the undo, after the extra
    // bottle) and the state twice (after the hint, after the undo). The numbers passed to Line
    // below follow that order. Each waitpours lets the pour finish before the state is read.
    const std::string out =
        Run("wait 30 frames\n"
            "level 7\n"
            "wait 1s\n"
            "board\n"
            "tap " +
                bar +
                "BtnHint\n"
                "waitpours\n"
                "wait 1s\n"
                "state\n"
                "tap " +
                bar +
                "BtnUndo\n"
                "waitpours\n"
                "wait 1s\n"
                "state\n"
                "board\n"
                "tap " +
                bar +
                "BtnAddPipe\n"
                "wait 1s\n"
                "board\n"
                "tap " +
                bar +
                "BtnAddPipe\n"
                "expect " +
                bar +
                "BtnAddPipe/Badge/Count text \"1\"\n"
                "expect UIManager/MsgBox/MsgText text \"Only one extra bottle per level.\"\n"
                "focus lost\n"
                "quit\n",
            exitCode);
    ASSERT_EQ(exitCode, 0) << out;
    const std::string start = Line(out, "board: ", 0);
    ASSERT_FALSE(start.empty()) << out;
    EXPECT_NE(Line(out, "state: ", 0).find("moves=1"), std::string::npos) << "the hint played one pour\n"
                                                                          << out;
    EXPECT_NE(Line(out, "state: ", 1).find("moves=0"), std::string::npos) << "undo took it back\n" << out;
    EXPECT_EQ(Line(out, "board: ", 1), start) << "the board is as it started";
    // The extra bottle is appended after the existing ones, and its four zeros are empty layers.
    EXPECT_EQ(Line(out, "board: ", 2), start + " 0,0,0,0") << "one empty bottle more";
    const nlohmann::json user = SavedUser();
    // The hint and the undo each took one from their stock. The refused second bottle took
    // nothing, so the record still holds the 1 that the badge showed. A missing key reads as -1
    // and fails.
    EXPECT_EQ(user.value("hint", -1), 4);
    EXPECT_EQ(user.value("undo", -1), 4);
    EXPECT_EQ(user.value("addPipe", -1), 1);
}

}  // namespace
