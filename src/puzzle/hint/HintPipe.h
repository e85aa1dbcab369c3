#pragma once
// HintPipe: the light description of one on-screen bottle that the hint planner is built from: its
// runs of liquid, the top run first, as the bottle stacks them. The board manager fills one per bottle.
#include <vector>

#include "puzzle/hint/HintColor.h"

namespace Tarnwick::Hint {

struct HintPipe {
    struct Run {
        HintColor color;
        int count = 0;
    };

    // Top run first.
    std::vector<Run> runs;
};

}  // namespace Tarnwick::Hint
