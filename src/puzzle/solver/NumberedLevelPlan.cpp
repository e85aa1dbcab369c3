#include "puzzle/solver/NumberedLevelPlan.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "puzzle/solver/ParallelJobs.h"

namespace Tarnwick::AStar {
namespace {

struct Candidate {
    DrovakLevelGenerator::Level level;
    int useLoop = 0;
    int index = 0;
};

bool HasFullBottle(const std::vector<int>& ids) {
    for (std::size_t b = 0; b + 3 < ids.size(); b += 4)
        if (ids[b] != 0 && ids[b] == ids[b + 1] && ids[b] == ids[b + 2] && ids[b] == ids[b + 3]) return true;
    return false;
}

// A solvable board that does not start with a capped bottle (it would be sorted before the first tap).
Candidate MakeCandidate(std::uint64_t seed, int bandIndex, int index, const NumberedLevelPlan::Band& band) {
    LevelRandom random = LevelRandom::ForLevel(
        seed, DrovakLevelGenerator::NumberedStream,
        static_cast<std::uint64_t>(bandIndex) << 32 | static_cast<std::uint32_t>(index));
    while (true) {
        Candidate candidate;
        candidate.index = index;
        candidate.level = DrovakLevelGenerator::RandomLevel(band.colors, band.empties, random);
        if (HasFullBottle(candidate.level.ids)) continue;
        const auto result = DrovakLevelGenerator::GetMinSteps(candidate.level);
        if (candidate.level.minSteps <= 0) continue;
        candidate.useLoop = result.UseLoop;
        return candidate;
    }
}

}  // namespace

const std::vector<NumberedLevelPlan::Band>& NumberedLevelPlan::Bands() {
    // Twelve colours need 14 bottles, the largest board; eleven colours get a third empty bottle rather
    // than a 13-bottle board, which makes that step up gentle.
    static const std::vector<Band> bands = {
        {3, 6, 2, 2},      {7, 14, 3, 2},     {15, 28, 4, 2},     {29, 50, 5, 2},
        {51, 90, 6, 2},    {91, 140, 7, 2},   {141, 200, 8, 2},   {201, 280, 9, 2},
        {281, 380, 10, 2}, {381, 560, 11, 3}, {561, 1000, 12, 2},
    };
    return bands;
}

DrovakLevelGenerator::Level NumberedLevelPlan::HandMadeLevel(int number) {
    DrovakLevelGenerator::Level level;
    if (number == 1) {
        // One pour tops up the bottle and wins.
        level.ids = {0, 1, 1, 1, 0, 0, 0, 1};
    } else if (number == 2) {
        // Two swapped halves: the empty bottle is needed to part them.
        level.ids = {1, 1, 2, 2, 2, 2, 1, 1, 0, 0, 0, 0};
    } else {
        throw std::invalid_argument("level " + std::to_string(number) + " is not hand-made");
    }
    DrovakLevelGenerator::GetMinSteps(level);
    return level;
}

std::vector<std::pair<int, DrovakLevelGenerator::Level>> NumberedLevelPlan::Make(int from, int to,
                                                                                 std::uint64_t seed,
                                                                                 int jobs) {
    from = std::max(from, 1);
    to = std::min(to, LastLevel);
    std::vector<std::pair<int, DrovakLevelGenerator::Level>> levels;
    for (int n = from; n <= std::min(to, 2); ++n) levels.emplace_back(n, HandMadeLevel(n));

    const auto& bands = Bands();
    for (int b = 0; b < static_cast<int>(bands.size()); ++b) {
        const Band& band = bands[b];
        if (band.last < from || band.first > to) continue;
        const int size = band.last - band.first + 1;
        std::vector<Candidate> pool(static_cast<std::size_t>(size));
        ParallelJobs::Run(size, jobs, [&](int k) { pool[k] = MakeCandidate(seed, b, k, band); });
        std::sort(pool.begin(), pool.end(), [](const Candidate& x, const Candidate& y) {
            return std::tie(x.level.minSteps, x.useLoop, x.index) <
                   std::tie(y.level.minSteps, y.useLoop, y.index);
        });
        // The easiest eighth are set aside as breathers; the rest climb in order.
        const int breathers = size / 8;
        int nextBreather = 0;
        int nextClimb = breathers;
        for (int k = 0; k < size; ++k) {
            const bool breather = (k + 1) % 8 == 0 && nextBreather < breathers;
            const Candidate& pick = pool[breather ? nextBreather++ : nextClimb++];
            const int number = band.first + k;
            if (number >= from && number <= to) levels.emplace_back(number, pick.level);
        }
    }
    return levels;
}

}  // namespace Tarnwick::AStar
