// The end screen in the real game, headless: the scenario script opens it as a win does, checks the
// counted coins and the Next button, and the saved record keeps the 25 coins and the gift step.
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

TEST(EndScreenScenario, AWinsEndScreenPaysAndLeadsToTheRankClimb) {
    if (!fs::exists(GameTests::HeadlessGame::Binary())) GTEST_SKIP() << "the game is not built";
    const fs::path data = fs::temp_directory_path() / ("drovak-end-scenario-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const auto run = GameTests::HeadlessGame::Run("--headless --seed 5 --data-dir " + data.string() +
                                                      " --script " DROVAK_SOURCE_DIR
                                                      "/tests/game/end/scripts/end_flow.txt",
                                                  data.string() + ".log");
    ASSERT_EQ(run.status, 0) << run.log;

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
