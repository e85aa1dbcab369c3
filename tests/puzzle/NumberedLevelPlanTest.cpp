/*
 * Checks the planned run of numbered levels and the writing of daily ones. The plan is two
 * hand-made levels followed by bands whose colours do not decrease. A level must come out the same
 * whatever range is asked for and however many threads work, so that a part can be made again on
 * its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/IoTestFolder.h"
#include "puzzle/level/LevelChecker.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/solver/DrovakLevelGenerator.h"
#include "puzzle/solver/NumberedLevelPlan.h"

using namespace Tarnwick::AStar;

TEST(NumberedLevelPlan, OpeningLessons) {
    const auto first = NumberedLevelPlan::HandMadeLevel(1);
    EXPECT_EQ(first.ids.size(), 8u);
    EXPECT_EQ(first.minSteps, 1);
    const auto second = NumberedLevelPlan::HandMadeLevel(2);
    EXPECT_EQ(second.ids.size(), 12u);
    EXPECT_EQ(second.minSteps, 3);
    // Two entries make a pour, so three steps are six numbers.
    EXPECT_EQ(second.hintPath, (std::vector<int>{1, 3, 2, 1, 2, 3}));
}

TEST(NumberedLevelPlan, BandsCoverEveryLevelAndGrowToFourteenBottles) {
    // Bands start at 3 because levels 1 and 2 are hand-made. Each must begin right after the one
    // before ends, so a gap or an overlap fails.
    int expected = 3;
    int previousColors = 0;
    for (const auto& band : NumberedLevelPlan::Bands()) {
        EXPECT_EQ(band.first, expected);
        EXPECT_GE(band.colors, previousColors);
        EXPECT_LE(band.colors + band.empties, 14);
        expected = band.last + 1;
        previousColors = band.colors;
    }
    EXPECT_EQ(expected, NumberedLevelPlan::LastLevel + 1);
    EXPECT_EQ(NumberedLevelPlan::Bands().back().colors + NumberedLevelPlan::Bands().back().empties, 14);
}

TEST(NumberedLevelPlan, SameLevelsForAnyRangeAndThreadCount) {
    const auto whole = NumberedLevelPlan::Make(1, 28, 9, 1);
    ASSERT_EQ(whole.size(), 28u);
    const auto part = NumberedLevelPlan::Make(16, 18, 9, 4);
    ASSERT_EQ(part.size(), 3u);
    for (const auto& [number, level] : part) {
        // whole starts at level 1, so level n sits at index n - 1.
        EXPECT_EQ(level.ids, whole[number - 1].second.ids) << number;
        EXPECT_EQ(level.hintPath, whole[number - 1].second.hintPath) << number;
    }
    // A band climbs by solution length except at its breathers (every eighth level of the band).
    const auto& band = NumberedLevelPlan::Bands()[2];
    ASSERT_EQ(band.last, 28);
    // With band.first = f the breathers are f + 7, f + 15 and so on. They must not be longer than
    // the level before, and the level right after one is not compared.
    auto breather = [&](int n) { return (n - band.first + 1) % 8 == 0; };
    for (int n = band.first + 1; n <= band.last; ++n) {
        if (breather(n)) {
            EXPECT_LE(whole[n - 1].second.minSteps, whole[n - 2].second.minSteps) << n;
        } else if (!breather(n - 1)) {
            EXPECT_GE(whole[n - 1].second.minSteps, whole[n - 2].second.minSteps) << n;
        }
    }
    for (const auto& [number, level] : whole)
        EXPECT_EQ(Tarnwick::Utility::LevelChecker::CheckLevel(DrovakLevelGenerator::ToLevelData(level)), "")
            << number;
}

TEST(DrovakLevelGenerator, WritesDailyFilesOnlyIntoAnExistingFolder) {
    const EngineTests::IoTestFolder temp;
    const auto folder = temp.Path() / "daily";
    EXPECT_THROW(DrovakLevelGenerator::GetRandomLevel(1, 2, folder.string(), 5), std::runtime_error);
    std::filesystem::create_directories(folder);
    DrovakLevelGenerator::GetRandomLevel(1, 3, folder.string(), 5, 2);
    for (int day = 1; day <= 3; ++day) {
        std::ifstream in(folder / Tarnwick::Utility::LevelFile::DailyFileName(day), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str().substr(0, 3), "\xEF\xBB\xBF");
        const LevelData level = Tarnwick::Utility::LevelFile::Read(text.str());
        // The level is made again from seed 5 and the day, so the files written with two threads
        // must match it.
        EXPECT_EQ(level.ids, DrovakLevelGenerator::DailyLevel(5, day).ids);
        EXPECT_EQ(Tarnwick::Utility::LevelChecker::CheckLevel(level), "");
    }
}
