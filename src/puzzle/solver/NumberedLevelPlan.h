#pragma once
// NumberedLevelPlan: the difficulty curve of the numbered levels. Level 1 is the one-pour tutorial and
// level 2 a short lesson in using the empty bottle; after that each band of levels adds a colour (and
// with it a bottle), up to 14 bottles. Within a band the boards are ordered by the solver's solution
// length and search effort, with an easier breather every eighth level.
#include <cstdint>
#include <utility>
#include <vector>

#include "puzzle/solver/DrovakLevelGenerator.h"

namespace Tarnwick::AStar {

class NumberedLevelPlan {
  public:
    static constexpr int LastLevel = 1000;

    struct Band {
        int first;
        int last;
        int colors;
        int empties;
    };
    static const std::vector<Band>& Bands();

    // The two hand-made opening levels (1 and 2), solved.
    static DrovakLevelGenerator::Level HandMadeLevel(int number);

    // Levels from..to (within 1..LastLevel) of the run with seed, in order. Every band touched is made
    // whole, so a part of the range gives the same levels as the whole.
    static std::vector<std::pair<int, DrovakLevelGenerator::Level>> Make(int from, int to, std::uint64_t seed,
                                                                         int jobs = 1);
};

}  // namespace Tarnwick::AStar
