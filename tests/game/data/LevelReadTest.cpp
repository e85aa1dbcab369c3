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
    LevelData level;
    // Four units make a bottle, top unit first, and 0 is an empty unit. The first bottle holds 2
    // above 1 under two empty units, and the second is empty. Both colours come to four units (1 +
    // 2 + 1), so the board passes the check that refuses five units of a colour.
    level.ids = {0, 0, 2, 1, 0, 0, 0, 0, 1, 1, 2, 2, 0, 0, 1, 2};
    level.minSteps = file;
    level.hintPath = {1, 2, 3, 1};
    return level;
}

// Builds a small asset package in the rig's folder, with playable and broken levels side by side.
// A level without an entry here counts as missing, so adding a playable file between 2 and 14
// would change what the nearest-level test finds.
class LevelReadTest : public DataTests::DataTestRig {
  public:
    void SetUp() override {
        DataTestRig::SetUp();
        nlohmann::json assets = nlohmann::json::object();
        // Keeps both halves of an asset together: the manifest entry under its location name, and
        // the file that entry points to. Entries only gather in assets here; the manifest is
        // written once, after the last call.
        auto add = [&](const std::string& location, const std::string& file, const std::string& text) {
            assets[location] = {{"type", "text"}, {"file", file}};
            folder.Write("DefaultPackage/" + file, text);
        };
        // The files that the numbered-level cases below land on, both ends of the repeating range
        // 500 to 999 included.
        for (int file : {1, 500, 501, 999, 1000})
            add("Levels_Level_" + std::to_string(file), "Levels/" + LevelFile::NumberedFileName(file),
                LevelFile::Write(LevelOfFile(file)));
        // The producer writes a byte-order mark in front.
        add("Levels_C_Level_366", "Levels/C_Level_366.txt",
            std::string(LevelFile::ByteOrderMark) + LevelFile::Write(LevelOfFile(366)));
        add("Levels_Level_7", "Levels/Level_7.txt", "this is not a level file");
        // Starts as a valid file and stops after 24 characters, so it is refused for what is
        // missing, whereas level 7 was never a level at all.
        add("Levels_Level_8", "Levels/Level_8.txt", LevelFile::Write(LevelOfFile(8)).substr(0, 24));
        // Files that read but whose board cannot be a level.
        const std::pair<int, std::vector<int>> boards[] = {
            {9, {1, 1, 1, 1, 0, 0, 0, 0}},               // sorted already
            {10, {0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1}},  // a colour of five units
            {11, {0, 0, 13, 13, 0, 0, 13, 13}},          // a colour the table has not
            {12, std::vector<int>(60, 0)},               // fifteen bottles
            {13, {}},                                    // no bottles
            {14, {1, 1, 0, 1, 1, 0, 0, 0}},              // an empty unit under liquid
        };
        // Only ids is replaced, so the board alone can cause the refusal. Boards 9, 11 and 14 keep
        // four units of their colour, which leaves the unit count out of their log lines.
        for (const auto& [file, ids] : boards) {
            LevelData level = LevelOfFile(file);
            level.ids = ids;
            add("Levels_Level_" + std::to_string(file), "Levels/" + LevelFile::NumberedFileName(file),
                LevelFile::Write(level));
        }
        // Written after the last add, because it must list every asset, and before the package is
        // opened.
        folder.Write("DefaultPackage/manifest.json",
                     nlohmann::json{{"version", 1}, {"assets", assets}}.dump());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its package.
        ASSERT_TRUE(Engine::AssetUtils::OpenDefaultPackage((folder.Path() / "DefaultPackage").string()));
    }
    // The package is closed first, while its folder still exists: the folder is a member of the
    // fixture and outlives TearDown.
    void TearDown() override {
        Engine::AssetUtils::CloseDefaultPackage();
        DataTestRig::TearDown();
    }
};

TEST_F(LevelReadTest, NumberedLevelsCycleThroughTheirFilesAndDailyLevelsReadTheirDay) {
    DataManager& data = StartApp();
    // Up to 1000 the file number is the level number. Beyond that the cases follow 500 + level %
    // 500: 1499 gives 500 + 499 = 999, and 1500 gives 500 + 0 = 500.
    const struct {
        int level;
        int file;
    } cases[] = {{1, 1}, {1000, 1000}, {1001, 501}, {1499, 999}, {1500, 500}, {1501, 501}, {2000, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The files share one board and one hint path, so without this reset a read that filled in
        // only minSteps would still pass on the values of the previous case.
        data.LevelData = LevelData{};
        ASSERT_EQ(data.ReadLevel(c.level), LevelReadResult::Loaded);
        EXPECT_EQ(data.LevelData.minSteps, c.file);
        EXPECT_EQ(data.LevelData.hintPath, (std::vector<int>{1, 2, 3, 1}));
        ASSERT_EQ(data.LevelData.pipeDatas.size(), 4u);  // bottles built
        // Each bottle is printed without its empty units: 0,0,2,1 becomes "2,1,", and the bottle
        // with nothing in it becomes "0".
        EXPECT_EQ(data.LevelData.ToString(), "[2,1,;0;1,1,2,2,;1,2,;]");
    }
    // This file begins with the byte-order mark, so loading it also shows that the mark is
    // skipped.
    ASSERT_EQ(data.ReadDailyChallengeLevel(366), LevelReadResult::Loaded);
    EXPECT_EQ(data.LevelData.minSteps, 366);
}

TEST_F(LevelReadTest, AMissingFileKeepsThePreviousLevelAndADamagedOneIsReportedWithoutTouchingIt) {
    DataManager& data = StartApp();
    // The level that has to survive every case below. It is not loaded again between cases, so a
    // change made by one shows in the later ones as well.
    ASSERT_EQ(data.ReadLevel(1000), LevelReadResult::Loaded);
    // The lambdas capture nothing, which lets them convert to plain function pointers. A null
    // logged means that the log is not checked for that case. The text for level 13 stops at
    // "cannot be", so it matches both the "read" and the "played" wording.
    const struct {
        const char* what;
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
        {"a sorted board", [](DataManager& d) { return d.ReadLevel(9); }, LevelReadResult::Damaged,
         "Levels_Level_9 cannot be played: the board is sorted already"},
        {"five units of a colour", [](DataManager& d) { return d.ReadLevel(10); }, LevelReadResult::Damaged,
         "Levels_Level_10 cannot be played: colour 1 has 5 units"},
        {"a colour out of the table", [](DataManager& d) { return d.ReadLevel(11); },
         LevelReadResult::Damaged, "Levels_Level_11 cannot be played: bottle 1 holds colour 13"},
        {"fifteen bottles", [](DataManager& d) { return d.ReadLevel(12); }, LevelReadResult::Damaged,
         "Levels_Level_12 cannot be played: 15 bottles"},
        {"no bottles", [](DataManager& d) { return d.ReadLevel(13); }, LevelReadResult::Damaged,
         "Levels_Level_13 cannot be"},
        {"a gap under liquid", [](DataManager& d) { return d.ReadLevel(14); }, LevelReadResult::Damaged,
         "Levels_Level_14 cannot be played: bottle 1 has an empty unit under liquid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the lines of earlier cases, so that a match can only come from this read.
        log.clear();
        EXPECT_EQ(c.read(data), c.result);
        EXPECT_EQ(data.LevelData.minSteps, 1000);
        EXPECT_EQ(data.LevelData.pipeDatas.size(), 4u);
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
}

// The level start's fallback: the nearest level before that can be played, or after when none before.
TEST_F(LevelReadTest, TheNearestPlayableLevelIsBeforeTheDamagedOneOrElseAfterIt) {
    DataManager& data = StartApp();
    EXPECT_EQ(data.ReadNearestPlayableLevel(1), 1);
    EXPECT_EQ(data.ReadNearestPlayableLevel(8), 1);  // 2 to 8 missing or damaged
    EXPECT_EQ(data.ReadNearestPlayableLevel(14), 1);
    // The level found is also left loaded, not just named in the result.
    EXPECT_EQ(data.LevelData.minSteps, 1);
    // The answer is the level number, not the number of the file it reads.
    EXPECT_EQ(data.ReadNearestPlayableLevel(1001), 1001);  // file 501
    EXPECT_EQ(data.ReadNearestPlayableLevel(1500), 1500);  // file 500
}

}  // namespace
