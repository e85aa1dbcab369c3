#pragma once
// HintColor: a liquid colour as the screen draws it (red, green, blue, alpha). The hint planner tells
// liquids apart by these values, exactly as the player sees them, not by colour id.

namespace Tarnwick::Hint {

struct HintColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // A stand-in colour, one per colour id, for boards that only know ids (level files, tools, tests).
    static HintColor FromColorId(int id) { return HintColor{static_cast<float>(id), 0.0f, 0.0f, 1.0f}; }

    // Exact equality of all four components.
    bool operator==(const HintColor&) const = default;
};

}  // namespace Tarnwick::Hint
