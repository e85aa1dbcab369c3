// Reading the level being played from the asset package: numbered levels through the file mapping,
// daily levels by day of the year, a missing file keeping the previous level and a damaged one
// reported to the caller without touching what is loaded.
#include <gtest/gtest.h>

#include "DataTestRig.h"
#include "engine/assets/AssetUtils.h"
#include "puzzle/level/LevelFile.h"

namespace {

using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::LevelReadResult;
using Tarnwick::Utility::LevelFile;

// A level whose content names its file: minSteps is the file number.
LevelData LevelOfFile(int file) {
    // Three bottles of four ids each, with 0 for an empty place; the second bottle is empty.
    LevelData level;
    level.ids = {0, 0, 2, 1, 0, 0, 0, 0, 1, 1, 1, 2};
    level.minSteps = file;
    level.hintPath = {1, 2, 3, 1};
    return level;
}

// Builds a small asset package in the folder of the rig with just the files the cases need. The
// gaps, such as file 502, serve as the missing ones.
class LevelReadTest : public DataTests::DataTestRig {
  public:
    void SetUp() override {
        DataTestRig::SetUp();
        nlohmann::json assets = nlohmann::json::object();
        // Writes the file and its manifest entry together, so that the two cannot drift apart.
        auto add = [&](const std::string& location, const std::string& file, const std::string& text) {
            assets[location] = {{"type", "text"}, {"file", file}};
            folder.Write("DefaultPackage/" + file, text);
        };
        for (int file : {1, 500, 501, 999, 1000})
            add("Levels_Level_" + std::to_string(file), "Levels/" + LevelFile::NumberedFileName(file),
                LevelFile::Write(LevelOfFile(file)));
        // The producer writes a byte-order mark in front.
        add("Levels_C_Level_366", "Levels/C_Level_366.txt",
            std::string(LevelFile::ByteOrderMark) + LevelFile::Write(LevelOfFile(366)));
        // The first of these holds no level at all, the second just the first 24 characters of a
        // sound one.
        add("Levels_Level_7", "Levels/Level_7.txt", "this is not a level file");
        add("Levels_Level_8", "Levels/Level_8.txt", LevelFile::Write(LevelOfFile(8)).substr(0, 24));
        // Written when assets holds all its entries, and before the package is opened.
        folder.Write("DefaultPackage/manifest.json",
                     nlohmann::json{{"version", 1}, {"assets", assets}}.dump());
        ASSERT_TRUE(Engine::AssetUtils::OpenDefaultPackage((folder.Path() / "DefaultPackage").string()));
    }
    void TearDown() override {
        // The package closes while the log sink of the rig is still in place.
        Engine::AssetUtils::CloseDefaultPackage();
        DataTestRig::TearDown();
    }
};

TEST_F(LevelReadTest, NumberedLevelsCycleThroughTheirFilesAndDailyLevelsReadTheirDay) {
    DataManager& data = StartApp();
    // Up to 1000 a level reads the file of its own number. Above that the rows fit 500 + level %
    // 500: 1001 gives 501, 1499 gives 999 and 1500 gives 500. The repeats thus run from 500 to 999
    // and do not reach 1000.
    const struct {
        int level;
        int file;
    } cases[] = {{1, 1}, {1000, 1000}, {1001, 501}, {1499, 999}, {1500, 500}, {1501, 501}, {2000, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Emptied first, so that data left by the previous case cannot pass for a fresh read.
        data.LevelData = LevelData{};
        ASSERT_EQ(data.ReadLevel(c.level), LevelReadResult::Loaded);
        EXPECT_EQ(data.LevelData.minSteps, c.file);
        EXPECT_EQ(data.LevelData.hintPath, (std::vector<int>{1, 2, 3, 1}));
        ASSERT_EQ(data.LevelData.pipeDatas.size(), 3u);  // bottles built
        // The empty bottle reads as a lone 0, while empty places in a filled bottle are left out.
        EXPECT_EQ(data.LevelData.ToString(), "[2,1,;0;1,1,1,2,;]");
    }
    // This is the file with the byte-order mark, so the read also shows that the mark is skipped.
    ASSERT_EQ(data.ReadDailyChallengeLevel(366), LevelReadResult::Loaded);
    EXPECT_EQ(data.LevelData.minSteps, 366);
}

TEST_F(LevelReadTest, AMissingFileKeepsThePreviousLevelAndADamagedOneIsReportedWithoutTouchingIt) {
    DataManager& data = StartApp();
    ASSERT_EQ(data.ReadLevel(1000), LevelReadResult::Loaded);
    const struct {
        const char* what;
        // Lambdas without captures convert to a plain function pointer, which lets one table mix
        // both read methods.
        LevelReadResult (*read)(DataManager&);
        LevelReadResult result;
        const char* logged;
    } cases[] = {
        {"a numbered file that is not there", [](DataManager& d) { return d.ReadLevel(1002); },
         LevelReadResult::Missing, nullptr},
        {"no level 0", [](DataManager& d) { return d.ReadLevel(0); }, LevelReadResult::Missing, nullptr},
        {"no daily wrap after 366", [](DataManager& d) { return d.ReadDailyChallengeLevel(367); },
         LevelReadResult::Missing, nullptr},
        {"text that is no level file", [](DataManager& d) { return d.ReadLevel(7); },
         LevelReadResult::Damaged, "[level] Levels_Level_7 cannot be read"},
        {"a file cut short", [](DataManager& d) { return d.ReadLevel(8); }, LevelReadResult::Damaged,
         "[level] Levels_Level_8 cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that a message from an earlier case cannot satisfy this one.
        log.clear();
        EXPECT_EQ(c.read(data), c.result);
        // 1000 marks the level read before the loop, which must survive each failed read in turn.
        // Level 1002, for one, maps to file 502, which the package lacks.
        EXPECT_EQ(data.LevelData.minSteps, 1000);
        EXPECT_EQ(data.LevelData.pipeDatas.size(), 3u);
        // Null means that the case makes no demand on the log.
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
}

}  // namespace
