/*
 * Converts between level order and the bottom-first array, and adds or removes units at either
 * end. Work at the top only overwrites cells, while work at the bottom also shifts the rest of the
 * liquid, so that empty units stay above filled ones.
 */
#include "puzzle/board/Bottle.h"

#include <algorithm>

namespace Tarnwick::Puzzle {

Bottle Bottle::FromTopFirst(const int* ids) {
    Bottle bottle;
    int filled = 0;
    // Reads from the bottom id up: ids 0 3 0 5 become units 5 3 0 0.
    for (int k = Capacity - 1; k >= 0; --k)
        if (ids[k] != 0) bottle.units[static_cast<std::size_t>(filled++)] = ids[k];
    return bottle;
}

void Bottle::WriteTopFirst(int* out) const {
    for (int k = 0; k < Capacity; ++k) out[k] = units[static_cast<std::size_t>(Capacity - 1 - k)];
}

std::vector<Bottle::Run> Bottle::Runs() const {
    std::vector<Run> runs;
    for (int k = Units::TopIndex(units.data()); k >= 0; --k) {
        const int type = units[static_cast<std::size_t>(k)];
        if (!runs.empty() && runs.back().type == type)
            ++runs.back().count;
        else
            runs.push_back({type, 1});
    }
    return runs;
}

void Bottle::TakeTop(int count) {
    for (int k = Units::TopIndex(units.data()); k >= 0 && count > 0; --k, --count)
        units[static_cast<std::size_t>(k)] = 0;
}

void Bottle::TakeBottom(int count) {
    count = std::clamp(count, 0, Capacity);
    // Taking 2 from 5 5 3 0 slides 3 0 down, and the fill then clears the upper two: 3 0 0 0.
    std::copy(units.begin() + count, units.end(), units.begin());
    std::fill(units.end() - count, units.end(), 0);
}

void Bottle::AddTop(int type, int count) {
    for (int k = Filled(); k < Capacity && count > 0; ++k, --count) units[static_cast<std::size_t>(k)] = type;
}

void Bottle::AddBottom(int type, int count) {
    // Limited to the free room, so the upward shift pushes only empty units off the top.
    count = std::clamp(count, 0, Free());
    std::copy_backward(units.begin(), units.end() - count, units.end());
    std::fill(units.begin(), units.begin() + count, type);
}

}  // namespace Tarnwick::Puzzle
