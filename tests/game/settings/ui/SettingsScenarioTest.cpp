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

namespace {

namespace fs = std::filesystem;

TEST(SettingsScenario, SoundOffAndFrenchAreKeptAndBackAsksBeforeQuitting) {
    const fs::path game = fs::path(DROVAK_BINARY_DIR) / "bin" / "drovak";
    if (!fs::exists(game)) GTEST_SKIP() << "the game is not built";
    const fs::path data =
        fs::temp_directory_path() / ("drovak-settings-scenario-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::string command = game.string() + " --headless --lang en --data-dir " + data.string() +
                                " --script " +
                                DROVAK_SOURCE_DIR "/tests/game/settings/ui/scripts/settings_flow.txt > " +
                                (data.string() + ".log") + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream logFile(data.string() + ".log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), {});
    ASSERT_EQ(status, 0) << log;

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
