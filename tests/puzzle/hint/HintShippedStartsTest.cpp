#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "puzzle/hint/HintHandler.h"
#include "puzzle/level/LevelFile.h"

using Tarnwick::Hint::HintHandler;
using Tarnwick::Hint::PathList;

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// Search calls the full search may make before a board is left to the benchmark's full comparison
// (drovak_bench_puzzle --benchmark_filter=HintSameBest): about half the shipped starts fit.
constexpr double kFullSearchCalls = 250'000;

HintHandler QuietPlanner(const std::vector<int>& ids, bool mergeTranspositions) {
    HintHandler planner = HintHandler::FromLevelIds(ids);
    planner.SetLog([](const std::string&) {});
    planner.SetMergeTranspositions(mergeTranspositions);
    return planner;
}

}  // namespace

TEST(HintShippedStarts, EveryStartGetsTheFullSearchsHint) {
    // No timing here: the merged search runs to its end on every shipped start, and where the full
    // search fits in its budget of calls, both must choose the same path.
    const std::filesystem::path folder = std::filesystem::path(DROVAK_SOURCE_DIR) / "assets" / "levels";
    int starts = 0, compared = 0;
    PathList merged, all;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        LevelData level;
        std::string error;
        ASSERT_TRUE(Tarnwick::Utility::LevelFile::TryRead(text.str(), level, error))
            << entry.path().filename() << ": " << error;
        ++starts;
        const std::string name = entry.path().filename().string();

        HintHandler fast = QuietPlanner(level.ids, true);
        fast.SetClock([] { return 0.0; });
        ASSERT_TRUE(fast.Run(8, kForever, merged)) << name << ": every shipped start has a hint";

        HintHandler every = QuietPlanner(level.ids, false);
        every.SetClock([calls = 0.0]() mutable { return calls++; });
        every.Run(8, kFullSearchCalls, all);
        if (every.LastRun().reachedDeadline) continue;
        ++compared;
        EXPECT_EQ(merged.back(), all.back()) << name;
    }
    std::printf("%d shipped starts, %d compared with the full search\n", starts, compared);
    EXPECT_GT(starts, 1000);
    EXPECT_GT(compared, starts / 3);
}
