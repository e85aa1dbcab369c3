// The settings in the real game, headless: the scenario script goes from the game screen through the
// settings and the language list and back, and asks before quitting; the saved settings keep the
// player's choices.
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

TEST(SettingsScenario, SoundOffAndFrenchAreKeptAndBackAsksBeforeQuitting) {
    if (!fs::exists(GameTests::HeadlessGame::Binary())) GTEST_SKIP() << "the game is not built";
    const fs::path data =
        fs::temp_directory_path() / ("drovak-settings-scenario-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const auto run = GameTests::HeadlessGame::Run("--headless --lang en --data-dir " + data.string() +
                                                      " --script " DROVAK_SOURCE_DIR
                                                      "/tests/game/settings/ui/scripts/settings_flow.txt",
                                                  data.string() + ".log");
    ASSERT_EQ(run.status, 0) << run.log;

    std::ifstream record(data / "SettingsData.json");
    ASSERT_TRUE(record.good());
    const auto settings = nlohmann::json::parse(record)["SettingsData"];
    EXPECT_EQ(settings["sound"], false);
    EXPECT_EQ(settings["vibration"], true);
    EXPECT_EQ(settings["currentLanguage"], 1);
    fs::remove_all(data);
    fs::remove(data.string() + ".log");
}

}  // namespace
