/*
 * Walks the text line by line in two passes: the first finds the line's highest and lowest edge
 * over its quads, the second writes uv1 for each vertex against that span. The letters of a line
 * thus share one vertical scale, whatever their own height.
 */
#include "ui/effects/Detail.h"

#include <algorithm>

#include "ui/effects/Gradient.h"

namespace Tarnwick::TextEffect {

void Detail::ModifyMesh(Engine::UIMesh& mesh) {
    auto& vertices = mesh.Vertices();
    for (const auto& [first, end] : Lines(vertices)) {
        // The first quad seeds both limits: its vertex 0 is top-left, its vertex 2 bottom-right.
        float top = vertices[static_cast<std::size_t>(first) * 4].position.y;
        float bottom = vertices[static_cast<std::size_t>(first) * 4 + 2].position.y;
        for (int q = first; q < end; ++q) {
            top = std::max(top, vertices[static_cast<std::size_t>(q) * 4].position.y);
            bottom = std::min(bottom, vertices[static_cast<std::size_t>(q) * 4 + 2].position.y);
        }
        for (std::size_t i = static_cast<std::size_t>(first) * 4; i < static_cast<std::size_t>(end) * 4;
             ++i) {
            // Quads start at multiples of four, so vertex 14 is corner 2 and gets h = 1.
            const int corner = static_cast<int>(i % 4);  // 0 TL, 1 TR, 2 BR, 3 BL
            const float h = corner == 1 || corner == 2 ? 1.0f : 0.0f;
            vertices[i].uv1 = {h, Gradient::LinePosition(vertices[i].position.y, top, bottom), 0.0f, 0.0f};
        }
    }
}

}  // namespace Tarnwick::TextEffect
