#pragma once
// Gradient: a colour over 0..1 by colour keys and alpha keys, blended linearly between keys (particle
// colour over lifetime).
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

struct Gradient {
    struct ColorKey {
        float time;
        glm::vec3 color;
    };
    struct AlphaKey {
        float time;
        float alpha;
    };
    std::vector<ColorKey> colorKeys;  // sorted by time; empty means white
    std::vector<AlphaKey> alphaKeys;  // sorted by time; empty means opaque

    Color Evaluate(float t) const;
    // From one colour to another.
    static Gradient Between(const Color& start, const Color& end);
};

}  // namespace Engine
