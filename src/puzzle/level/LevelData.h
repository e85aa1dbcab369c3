#pragma once
// LevelData: one level's content as a level file carries it (the board, the stored solution's length
// and the solution itself), plus the bottles' runs derived from the board for laying it out.
#include <string>
#include <vector>

#include "puzzle/level/PipeData.h"

struct LevelData {
    // Four colour ids per bottle, top unit first, empty units (0) first.
    std::vector<int> ids;
    int minSteps = 0;
    // Pairs of 1-based bottle numbers (source, target) in playing order.
    std::vector<int> hintPath;
    // Derived from ids by Init; never read from a file.
    std::vector<PipeData> pipeDatas;

    // Rebuilds pipeDatas from ids; trailing ids that do not fill a bottle are ignored.
    LevelData& Init();
    // "[2,1,;0;]"
    std::string ToString() const;
    // "1->3 || 2->1 || "
    std::string HintString() const;
};
