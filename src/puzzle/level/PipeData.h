#pragma once
// PipeData: one bottle of a level as the screen stacks it: its runs, the top run first.
#include <string>
#include <vector>

#include "puzzle/level/WaterData.h"

struct PipeData {
    std::vector<WaterData> waterDatas;

    // "0" for an empty bottle; otherwise each run's colour id and "," once per unit, top run first.
    std::string ToString() const;
};
