#pragma once
// TextAnchor: nine places within a rectangle, for text alignment and for where layout groups put
// their children.
#include <glm/vec2.hpp>

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor as fractions: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline glm::vec2 AnchorFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace Engine
