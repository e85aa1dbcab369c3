// Whole-program runs: the real drovak binary, headless, driven by scenario scripts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>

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
    // Runs drovak with a fresh data folder; arguments are passed through a shell, so keep them plain.
    RunResult Run(const std::string& arguments) const {
        const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
        const std::string command = "'" + Program().string() + "' --headless --data-dir '" + (dir_ / "data").string() +
                                    "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        RunResult result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = Read(out);
        result.err = Read(err);
        return result;
    }
    static const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path) {
        for (const auto& object : dump["objects"])
            if (object["path"] == path) return &object;
        return nullptr;
    }

    fs::path dir_;
};

TEST_F(ScenarioTest, TapsWaitsAndDumpsTheVisibleScene) {
    const auto script = Write("play.txt",
                              "# open the panel by the button's path, close it again by its position\n"
                              "dump before.json\n"
                              "tap StartScreen/PlayButton\n"
                              "wait 0.5s\n"
                              "dump after.json\n"
                              "expect StartScreen/Panel active\n"
                              "expect StartScreen/PlayButton/Label text Play\n"
                              "tap 540 1260\n"
                              "waitfor StartScreen/Panel inactive 1\n"
                              "wait 3 frames\n"
                              "dump closed.json\n"
                              "print done\n");
    const RunResult run = Run("--script '" + script.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "done\n");

    const auto before = nlohmann::json::parse(Read(dir_ / "before.json"));
    const auto after = nlohmann::json::parse(Read(dir_ / "after.json"));
    const auto closed = nlohmann::json::parse(Read(dir_ / "closed.json"));
    const auto* button = FindObject(before, "StartScreen/PlayButton");
    ASSERT_NE(button, nullptr) << before.dump(1);
    // The button is 520 x 160 reference pixels, 300 below the centre of the 1080 x 1920 screen.
    EXPECT_EQ((*button)["rect"], nlohmann::json({280, 1180, 520, 160}));
    EXPECT_EQ((*button)["alpha"], 1.0);
    EXPECT_EQ((*button)["interactable"], true);
    EXPECT_EQ((*FindObject(before, "StartScreen/Panel"))["active"], false);
    EXPECT_EQ((*FindObject(after, "StartScreen/Panel"))["active"], true);
    EXPECT_EQ((*FindObject(closed, "StartScreen/Panel"))["active"], false);
    // Half a second at 60 frames a second after a tap of two frames.
    EXPECT_EQ(after["frame"].get<int>() - before["frame"].get<int>(), 2 + 30);
}

TEST_F(ScenarioTest, BadScriptsFailWithTheLineAndANonZeroExit) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\nfly away\n", "bad.txt:2: unknown command 'fly'"},
        {"wait 2 frames\ntap StartScreen/Nowhere\nprint never\n", "bad.txt:2: tap: no object 'StartScreen/Nowhere'"},
        {"tap 2000 10\n", "bad.txt:1: tap: the position lies outside the 1080 x 1920 screen"},
        {"expect StartScreen/Panel active\n", "bad.txt:1: expect: 'StartScreen/Panel' is not active"},
        {"wait 1 frame\nwaitfor StartScreen/Panel active 0.5\n",
         "bad.txt:2: waitfor: 'StartScreen/Panel' did not become active"},
        {"expect StartScreen/Title text \"Hello there\"\n",
         "bad.txt:1: expect: 'StartScreen/Title' shows \"Drovak\", not \"Hello there\""},
    };
    for (const auto& c : cases) {
        const auto script = Write("bad.txt", c.script);
        const RunResult run = Run("--script '" + script.string() + "'");
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("never"), std::string::npos);
    }
}

TEST_F(ScenarioTest, TheGameSeesTheClockOfNow) {
    const auto script = Write("clock.txt", "print {now} frame {frame}\nwait 61s\nprint {now} at {seconds}\n");
    const RunResult run = Run("--now 2026-03-14T09:30 --script '" + script.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2026-03-14T09:30:00 frame 0\n2026-03-14T09:31:01 at 61.000\n");
}

TEST_F(ScenarioTest, CommandLineChecksItsOptions) {
    EXPECT_EQ(Run("--frames 3").exitCode, 0);
    for (const char* bad : {"--now 2026-02-31T10:00", "--now yesterday", "--frames 0", "--fps 0", "--bogus",
                            "--script /nonexistent/script.txt", "--assets /nonexistent/package"}) {
        const RunResult run = Run(bad);
        EXPECT_EQ(run.exitCode, 2) << bad << "\n" << run.err;
    }
    const RunResult noPackage = Run("--frames 1 --assets '" + dir_.string() + "'");
    EXPECT_EQ(noPackage.exitCode, 1);
    EXPECT_NE(noPackage.err.find("has no manifest.json"), std::string::npos) << noPackage.err;
}

}  // namespace
