// The log file beside the records and the quiet terminal; sinks swapped while other threads log.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened. A check that some text is absent would
// then pass, so the tests also check for text that must be present.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test its own folder and saves the sink and console level, which are shared by the
// whole process, to put them back afterwards.
class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        // The random number keeps runs at the same time apart. The folder is named here but not
        // created.
        dir_ = fs::temp_directory_path() / ("drovak-log-" + std::to_string(rd()));
        previousSink_ = Engine::Log::SetSink({});
        previousLevel_ = Engine::Log::ConsoleLevel();
    }
    void TearDown() override {
        // Closed before the folder is removed, because some systems, such as Windows, refuse to
        // delete an open file.
        Engine::Log::CloseFile();
        Engine::Log::SetConsoleLevel(previousLevel_);
        Engine::Log::SetSink(previousSink_);
        // With an error code the removal does not throw, so a failed clean-up does not fail the
        // test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
    Engine::Log::Sink previousSink_;
    Engine::LogLevel previousLevel_{};
};

TEST_F(LogFileTest, EachRunStartsAFreshFileAndKeepsOnlyThePreviousOne) {
    const fs::path file = dir_ / "data" / "drovak.log";  // the folder does not exist yet
    // Run 2 moves run 1's log to ".1", and run 3 moves run 2's log over it, so two files remain.
    for (int run = 1; run <= 3; ++run) {
        ASSERT_TRUE(Engine::Log::OpenFile(file));
        EXPECT_EQ(Engine::Log::FilePath(), file);
        Engine::Log::Info("run {}", run);
        Engine::Log::CloseFile();
    }
    EXPECT_NE(Read(file).find("run 3"), std::string::npos);
    EXPECT_EQ(Read(file).find("run 2"), std::string::npos);
    EXPECT_NE(Read(dir_ / "data" / "drovak.log.1").find("run 2"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "data" / "drovak.log.2"));
    std::size_t files = 0;
    // Counting the entries also catches an old log left under a name not checked above.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_ / "data")) ++files;
    EXPECT_EQ(files, 2u) << "run 1's log is gone";
}

TEST_F(LogFileTest, TheFileGetsEveryLineAndTheTerminalOnlyProblems) {
    ASSERT_TRUE(Engine::Log::OpenFile(dir_ / "drovak.log"));
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    testing::internal::CaptureStderr();
    // Doubled braces are the format string's escape for single ones.
    Engine::Log::Info("advert configuration {{...}}");
    Engine::Log::Warning("texture missing");
    Engine::Log::Error("[error] already tagged");
    const std::string terminal = testing::internal::GetCapturedStderr();
    // The terminal gets the bare text, without time or level tag; the file adds both, but no tag
    // where the message already begins with it.
    EXPECT_EQ(terminal, "texture missing\n[error] already tagged\n");

    const std::string file = Read(dir_ / "drovak.log");
    EXPECT_NE(file.find("advert configuration {...}"), std::string::npos) << file;
    EXPECT_NE(file.find("[warning] texture missing"), std::string::npos) << file;
    EXPECT_EQ(file.find("[error] [error]"), std::string::npos) << "a tag is never doubled: " << file;
    // Each line starts with the wall-clock time, HH:MM:SS.mmm.
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // The time takes 12 characters, so 13 means that something follows it. The ASSERT also
        // keeps the two index reads below in range.
        ASSERT_GE(line.size(), 13u) << line;
        EXPECT_EQ(line[2], ':');
        EXPECT_EQ(line[8], '.');
    }
}

TEST_F(LogFileTest, AnUnwritableFileLeavesTheTerminal) {
    const fs::path blocker = dir_ / "not-a-folder";
    fs::create_directories(dir_);
    // A plain file where a folder is needed makes the open fail whatever rights the user has.
    std::ofstream(blocker) << "x";
    // Capturing starts before the failed open, because that call reports the problem on the
    // terminal.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Engine::Log::OpenFile(blocker / "drovak.log"));
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Info);
    Engine::Log::Info("still heard");
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_NE(terminal.find("cannot write the log file"), std::string::npos);
    EXPECT_NE(terminal.find("still heard"), std::string::npos);
    EXPECT_TRUE(Engine::Log::FilePath().empty());
}

// A test's sink is swapped back while worker threads still log (the crash service swaps one in from
// its own thread, too): once SetSink returns, the old sink hears nothing more.
TEST_F(LogFileTest, ASinkSwappedWhileThreadsLogHearsNothingAfterTheSwap) {
    std::atomic<bool> stop{false};
    std::atomic<long> written{0};
    std::vector<std::thread> writers;
    for (int i = 0; i < 3; ++i)
        writers.emplace_back([&] {
            while (!stop) {
                // The workers write one fixed text, so a mixed or damaged line would show up in
                // the comparison below.
                Engine::Log::Info("from a worker");
                ++written;
            }
        });
    // On a loaded machine the workers may not have run yet: the swaps must race real logging.
    while (written.load() == 0) std::this_thread::yield();
    long heard = 0;
    for (int round = 0; round < 200; ++round) {
        // Lives for one round, so a sink call that came after the swap would write into a
        // destroyed vector.
        std::vector<std::string> lines;  // not thread-safe on its own: the log serialises its sinks
        Engine::Log::SetSink([&lines](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        std::this_thread::yield();
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        // No lock is needed to read the size here: once SetSink has returned, the old sink is no
        // longer running.
        const size_t atSwap = lines.size();
        std::this_thread::yield();
        ASSERT_EQ(lines.size(), atSwap) << "a line reached a sink after it was swapped out";
        for (const auto& line : lines) ASSERT_EQ(line, "from a worker");
        heard += static_cast<long>(lines.size());
    }
    // Set before joining, since the workers loop until they see it.
    stop = true;
    for (auto& writer : writers) writer.join();
    // Without lines caught in some round, the swaps would have proved nothing.
    EXPECT_GT(heard, 0);
    EXPECT_GT(written.load(), 0);
}

}  // namespace
