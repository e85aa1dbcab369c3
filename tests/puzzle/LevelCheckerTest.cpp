/*
 * Checks the level checker from both sides: the levels in the assets folder must all pass, and
 * made-up unsound levels must each give the expected reason. An empty reason means that the level
 * is sound. A folder run counts the level files it looks at and returns only those that fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/IoTestFolder.h"
#include "puzzle/level/LevelChecker.h"
#include "puzzle/level/LevelFile.h"

using Tarnwick::Utility::LevelChecker;
using Tarnwick::Utility::LevelFile;

namespace {

// Init builds the bottles from ids, so it runs last; ids hold four units per bottle, top unit
// first.
LevelData Level(std::vector<int> ids, int minSteps, std::vector<int> hintPath) {
    LevelData level;
    level.ids = std::move(ids);
    level.minSteps = minSteps;
    level.hintPath = std::move(hintPath);
    return level.Init();
}

}  // namespace

// Every shipped level deciphers with the configured key and its stored solution sorts its board.
TEST(LevelChecker, ShippedLevelsAreSound) {
    int checked = 0;
    const auto failures = LevelChecker::CheckFolder(DROVAK_SOURCE_DIR "/assets/levels", &checked);
    EXPECT_EQ(checked, 1366);
    for (const auto& failure : failures) ADD_FAILURE() << failure.file << ": " << failure.reason;
    // The count is 1000 numbered and 366 daily levels. A stray file could make up for a missing
    // one, so each name is looked for too.
    for (int n = 1; n <= 1000; ++n)
        EXPECT_TRUE(
            std::filesystem::exists(DROVAK_SOURCE_DIR "/assets/levels/" + LevelFile::NumberedFileName(n)))
            << n;
    for (int d = 1; d <= 366; ++d)
        EXPECT_TRUE(
            std::filesystem::exists(DROVAK_SOURCE_DIR "/assets/levels/" + LevelFile::DailyFileName(d)))
            << d;
}

// In the second board 1->2 leaves one 1 behind, 2->1 brings three 1s onto it, and 3->2 puts three
// 2s onto the 2 left in bottle 2.
TEST(LevelChecker, FindsUnsoundLevels) {
    // 0,1,1,1 / 0,0,0,1: pouring bottle 2 into bottle 1 wins.
    EXPECT_EQ(LevelChecker::CheckLevel(Level({0, 1, 1, 1, 0, 0, 0, 1}, 1, {2, 1})), "");
    // The game splits a run that does not fit: 1->2 moves two of the three 1s.
    EXPECT_EQ(LevelChecker::CheckLevel(Level({0, 1, 1, 1, 0, 0, 1, 2, 0, 2, 2, 2}, 3, {1, 2, 2, 1, 3, 2})),
              "");
    struct Case {
        LevelData level;
        const char* reason;
    };
    // Pours and bottles are counted from 1. When a level breaks two rules, one reason is given:
    // minSteps -1 with an empty hintPath is reported for the count, though the board is unsorted
    // as well.
    const std::vector<Case> cases = {
        {Level({0, 1, 1, 1, 0, 0, 0}, 0, {}), "ids length 7 is not a multiple of 4"},
        {Level({}, 0, {}), "0 bottles (expected 1 to 14)"},
        {Level(std::vector<int>(60, 0), 0, {}), "15 bottles (expected 1 to 14)"},
        {Level({1, 0, 1, 1, 0, 0, 1, 1}, 1, {1, 2}), "bottle 1 has an empty unit under liquid"},
        {Level({0, 1, 1, 1, 0, 0, 1, 1}, 1, {1, 2}), "colour 1 has 5 units"},
        {Level({0, 1, 1, 1, 0, 0, 0, 1}, 2, {2, 1}), "minSteps 2 but hintPath holds 1 pours"},
        {Level({0, 1, 1, 1, 0, 0, 0, 1}, -1, {}), "minSteps -1 but hintPath holds 0 pours"},
        {Level({0, 1, 1, 1, 0, 0, 0, 1}, 0, {}), "hintPath does not sort the board"},
        {Level({0, 1, 1, 1, 0, 0, 0, 1}, 1, {2, 3}), "pour 1 (2->3) names no bottle pair"},
        {Level({0, 1, 1, 1, 0, 0, 0, 1}, 1, {1, 1}), "pour 1 (1->1) names no bottle pair"},
        {Level({1, 1, 2, 2, 2, 2, 1, 1}, 1, {1, 2}), "pour 1 (1->2) is not a legal pour"},
        {Level({0, 1, 1, 1, 0, 0, 0, 1}, 1, {2}), "hintPath has an odd length"},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelChecker::CheckLevel(c.level), c.reason);
    EXPECT_EQ(LevelChecker::CheckText("garbage!"), "not Base64 text (unexpected character)");
}

TEST(LevelChecker, FolderReportsEachFailingFile) {
    const EngineTests::IoTestFolder temp;
    const auto folder = temp.Path() / "levels";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Level_1.txt") << LevelFile::Write(Level({0, 1, 1, 1, 0, 0, 0, 1}, 1, {2, 1}));
    // Valid Base64, but it decodes to only three bytes, less than one cipher block.
    std::ofstream(folder / "Level_2.txt") << "AAAA";
    std::ofstream(folder / "notes.md") << "ignored";
    int checked = 0;
    const auto failures = LevelChecker::CheckFolder(folder.string(), &checked);
    EXPECT_EQ(checked, 2);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, "Level_2.txt");
    std::filesystem::remove_all(folder);
    // A missing folder throws, so it cannot be mistaken for a folder without failures.
    EXPECT_THROW(LevelChecker::CheckFolder(folder.string()), Tarnwick::Utility::LevelFileError);
}
