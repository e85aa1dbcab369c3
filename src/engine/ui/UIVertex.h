#pragma once
// UIVertex: one corner of a UI quad, in the graphic's local units (reference pixels relative to its
// pivot). uv1 and uv2 carry extra per-vertex data for shaders (a glyph's atlas rectangle, local 0..1
// coordinates) that mesh modifiers may write.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"

namespace Engine {

struct UIVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color = Colors::White;
    glm::vec4 uv1{0.0f};
    glm::vec4 uv2{0.0f};
};

}  // namespace Engine
