// The end screen in the real game, headless: the scenario script opens it as a win does, checks the
// counted coins and the Next button, and the saved record keeps the 25 coins and the gift step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(EndScreenScenario, AWinsEndScreenPaysAndLeadsToTheRankClimb) {
    const fs::path game = fs::path(DROVAK_BINARY_DIR) / "bin" / "drovak";
    if (!fs::exists(game)) GTEST_SKIP() << "the game is not built";
    const fs::path data = fs::temp_directory_path() / ("drovak-end-scenario-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::string command = game.string() + " --headless --seed 5 --data-dir " + data.string() +
                                " --script " + DROVAK_SOURCE_DIR "/tests/game/end/scripts/end_flow.txt > " +
                                (data.string() + ".log") + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream logFile(data.string() + ".log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), {});
    ASSERT_EQ(status, 0) << log;

    std::ifstream record(data / "UserData.json");
    ASSERT_TRUE(record.good());
    const auto user = nlohmann::json::parse(record)["UserData"];
    EXPECT_EQ(user["coins"], 25);
    EXPECT_GE(user["giftPercent"].get<float>(), 0.15f);
    EXPECT_LE(user["giftPercent"].get<float>(), 0.2f);
    fs::remove_all(data);
    fs::remove(data.string() + ".log");
}

}  // namespace
