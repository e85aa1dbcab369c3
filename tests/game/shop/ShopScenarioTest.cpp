// The real game, headless, as a player: open the shop with 500 coins, buy, claim, leave; the records
// the game saves on the way out must hold the purchase. Skipped where the program is not built.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/io/IoTestFolder.h"

namespace ShopTests {
namespace {

namespace fs = std::filesystem;

// The environment variable wins over the folder fixed at build time. The package is expected
// beside the program.
fs::path Program() {
    const char* bin = std::getenv("DROVAK_BIN_DIR");
    return fs::path(bin ? bin : DROVAK_BINARY_DIR "/bin") / "drovak";
}

TEST(ShopScenarioTest, APurchaseClaimedInTheGameIsSavedOwnedAndInUse) {
    if (!fs::exists(Program()) || !fs::exists(Program().parent_path() / "DefaultPackage"))
        GTEST_SKIP() << "no built game here";
    EngineTests::IoTestFolder dir;
    // Only the user record is written beforehand; the shop record read at the end is therefore the
    // game's own.
    dir.Write("data/UserData.json", R"({"UserData": {"level": 3, "coins": 500}})");
    // The 3 seconds after the tap let the claim page come up; the back key then leaves it, and the
    // shop must be active again with its balance at 0.
    dir.Write("script.txt", R"(wait 1
form ShopUIForm
wait 0.5
expect UIManager/SafeArea/ShopUIForm/Header/CoinBar/Amount text 500
tap UIManager/SafeArea/ShopUIForm/Bottom/RandomBuy
wait 3
key back
wait 1.5
expect UIManager/SafeArea/ShopUIForm active
expect UIManager/SafeArea/ShopUIForm/Header/CoinBar/Amount text 0
quit
)");
    // A fixed seed and clock make each run the same. The quotes keep paths with spaces whole, and
    // the output goes to a file that becomes the failure message.
    const std::string command =
        "'" + Program().string() + "' --headless --seed 11 --now 2026-03-14T09:30 --data-dir '" +
        (dir.Path() / "data").string() + "' --script '" + (dir.Path() / "script.txt").string() + "' >'" +
        (dir.Path() / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << EngineTests::IoTestFolder::Read(dir.Path() / "out.txt");

    const auto user =
        nlohmann::json::parse(EngineTests::IoTestFolder::Read(dir.Path() / "data/UserData.json"));
    const auto shop =
        nlohmann::json::parse(EngineTests::IoTestFolder::Read(dir.Path() / "data/ShopData.json"));
    EXPECT_EQ(user["UserData"]["coins"], 0);
    // The bought skin is random, so no id is named: the list must hold default skin 0 and one
    // more, which must be the current one.
    const auto& skins = shop["ShopData"]["unlockedPipeSkins"];
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0], 0);
    EXPECT_EQ(shop["ShopData"]["currentPipeSkin"], skins[1]) << "claiming put the bought skin on";
}

}  // namespace
}  // namespace ShopTests
