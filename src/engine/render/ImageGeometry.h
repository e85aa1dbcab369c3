#pragma once
// ImageGeometry: the quads of one UI picture in its rectangle's local space: simple, nine-slice
// (corners keep their size, edges and centre stretch) and filled (horizontal, vertical, radial 360,
// as fill bars, timers and reveal effects use). Radial fills are fans of triangles, each sent as a
// quad whose last corner repeats, so they batch with everything else.
#include <glm/glm.hpp>

#include <vector>

namespace Engine {

struct LocalQuad {
    glm::vec2 pos[4];  // top-left, top-right, bottom-right, bottom-left
    glm::vec2 uv[4];
};

class ImageGeometry {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    struct Fill {
        FillMethod method = FillMethod::Horizontal;
        int origin = 0;
        float amount = 1.0f;
        bool clockwise = true;
    };

    // rect: local min (x, y) and max; uvMin is the sprite's top-left uv, uvMax its bottom-right.
    static void Simple(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                       std::vector<LocalQuad>& out);
    // border: left, bottom, right, top in local units; uvBorder the same in uv units.
    static void Sliced(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                       const glm::vec4& border, const glm::vec4& uvBorder, std::vector<LocalQuad>& out);
    static void Filled(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                       const Fill& fill, std::vector<LocalQuad>& out);
};

}  // namespace Engine
