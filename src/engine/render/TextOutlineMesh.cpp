/*
 * Rebuilds a glyph mesh so that the outline shader has room to draw around each glyph. Process
 * copies every quad, lets GrowQuad widen the copy and swaps the result into the mesh. The growth
 * is not idempotent: a second run would widen the quads again and take the widened uvs for the
 * glyph's bounds.
 */
#include "engine/render/TextOutlineMesh.h"

#include <cmath>
#include <vector>

namespace Engine {

void TextOutlineMesh::GrowQuad(UIVertex* q, glm::vec2 atlasSize, float width, bool shadowCopy) {
    // Corners: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    const glm::vec2 uvMin = glm::min(glm::min(q[0].uv, q[1].uv), glm::min(q[2].uv, q[3].uv));
    // The bounds must be taken before the loop below moves the uvs.
    const glm::vec2 uvMax = glm::max(glm::max(q[0].uv, q[1].uv), glm::max(q[2].uv, q[3].uv));
    const float spanX = q[1].position.x - q[0].position.x;
    const float spanY = q[0].position.y - q[3].position.y;
    // Uv change per local unit, with its sign, so flipped uvs also grow outwards. A quad without
    // extent gets 0, which avoids a division by zero.
    const float dudx = std::fabs(spanX) > 1e-6f ? (q[1].uv.x - q[0].uv.x) / spanX : 0.0f;
    const float dvdy = std::fabs(spanY) > 1e-6f ? (q[0].uv.y - q[3].uv.y) / spanY : 0.0f;
    // With 0.01 uv per unit, a width of 2 and a page 400 texels wide, this is 2 * 0.01 * 400 = 8
    // texels.
    const float texels = width * std::fabs(dudx) * atlasSize.x;
    const float sx[4] = {-1, 1, 1, -1};
    const float sy[4] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        q[i].position.x += sx[i] * width;
        q[i].position.y += sy[i] * width;
        q[i].uv.x += sx[i] * width * dudx;
        q[i].uv.y += sy[i] * width * dvdy;
        q[i].uv1 = {uvMin.x, uvMin.y, uvMax.x, uvMax.y};
        q[i].uv2 = {texels, shadowCopy ? 1.0f : 0.0f, 0.0f, 0.0f};
    }
}

void TextOutlineMesh::Process(UIMesh& mesh, glm::vec2 atlasSize, float width, const Shadow& shadow) {
    auto& vertices = mesh.Vertices();
    const size_t n = vertices.size() - vertices.size() % 4;
    if (n == 0) return;
    std::vector<UIVertex> out;
    out.reserve(shadow.enabled ? n * 2 : n);
    // All shadow quads go in before any text quad, so a glyph's shadow cannot cover its
    // neighbour's body.
    if (shadow.enabled) {
        for (size_t i = 0; i < n; i += 4) {
            UIVertex quad[4] = {vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]};
            for (auto& v : quad) {
                const float ownAlpha = v.color.a;
                v.color = shadow.color;
                // A shadow alpha of 0.5 on a vertex at 0.8 gives 0.4, so the shadow fades with its
                // text.
                if (shadow.alphaStand) v.color.a = shadow.color.a * ownAlpha;
                v.position.x += shadow.offset.x;
                v.position.y += shadow.offset.y;
            }
            GrowQuad(quad, atlasSize, shadow.width, true);
            out.insert(out.end(), quad, quad + 4);
        }
    }
    for (size_t i = 0; i < n; i += 4) {
        UIVertex quad[4] = {vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]};
        GrowQuad(quad, atlasSize, width, false);
        out.insert(out.end(), quad, quad + 4);
    }
    vertices.swap(out);
}

void TextOutlineMesh::Process(UIMesh& mesh, glm::vec2 atlasSize, float width) {
    Process(mesh, atlasSize, width, Shadow{});
}

}  // namespace Engine
