/*
 * Prints a bottle unit by unit, so a run of two units of colour 3 reads "3,3,".
 */
#include "puzzle/level/PipeData.h"

std::string PipeData::ToString() const {
    if (waterDatas.empty()) return "0";
    std::string text;
    for (const WaterData& water : waterDatas)
        for (int unit = 0; unit < water.count; ++unit) text += std::to_string(water.type) + ",";
    return text;
}
