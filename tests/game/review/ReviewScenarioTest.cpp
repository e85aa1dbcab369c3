// The rating prompt in the real game, headless: the fifth level won asks for a rating before the end
// screen, and "not now" leads on to it without marking the player as having rated.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/common/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;

TEST(ReviewScenario, TheFifthWinAsksForARatingBeforeTheEndScreen) {
    if (!fs::exists(GameTests::HeadlessGame::Binary())) GTEST_SKIP() << "the game is not built";
    const fs::path data =
        fs::temp_directory_path() / ("drovak-review-scenario-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    std::ofstream(data / "UserData.json") << R"({"UserData": {"level": 5}})";
    const auto run = GameTests::HeadlessGame::Run(
        "--headless --seed 4 --autoplay 1 --data-dir " + data.string() +
            " --script " DROVAK_SOURCE_DIR "/tests/game/review/scripts/review_flow.txt",
        data.string() + ".log");
    ASSERT_EQ(run.status, 0) << run.log;

    std::ifstream record(data / "UserData.json");
    ASSERT_TRUE(record.good());
    const auto user = nlohmann::json::parse(record)["UserData"];
    EXPECT_EQ(user["level"], 6);
    EXPECT_EQ(user["reviewed"], false);
    fs::remove_all(data);
    fs::remove(data.string() + ".log");
}

}  // namespace
