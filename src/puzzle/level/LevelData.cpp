/*
 * Turns the flat ids into runs per bottle and prints levels and hints as short text. ToString
 * prints what Init last derived, so Init has to run again after ids change.
 */
#include "puzzle/level/LevelData.h"

LevelData& LevelData::Init() {
    pipeDatas.clear();
    const std::size_t bottles = ids.size() / 4;
    for (std::size_t b = 0; b < bottles; ++b) {
        PipeData& pipe = pipeDatas.emplace_back();
        int previous = -1;
        for (std::size_t j = 0; j < 4; ++j) {
            const int v = ids[4 * b + j];
            // Empty units add no run: 0,3,3,5 becomes a run of two 3s, then a run of one 5.
            if (v == 0) continue;
            // The guard keeps a stray -1 (the "no colour yet" mark) from touching a run that is not there.
            if (v == previous && !pipe.waterDatas.empty()) {
                ++pipe.waterDatas.back().count;
            } else {
                pipe.waterDatas.push_back(WaterData{1, v});
                previous = v;
            }
        }
    }
    return *this;
}

std::string LevelData::ToString() const {
    std::string text = "[";
    for (const PipeData& pipe : pipeDatas) text += pipe.ToString() + ";";
    return text + "]";
}

std::string LevelData::HintString() const {
    std::string text;
    // Testing k + 1 copes with an empty path and drops an unpaired last entry.
    for (std::size_t k = 0; k + 1 < hintPath.size(); k += 2)
        text += std::to_string(hintPath[k]) + "->" + std::to_string(hintPath[k + 1]) + " || ";
    return text;
}
