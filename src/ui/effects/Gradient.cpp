/*
 * Recolours a text mesh one line at a time: the first pass over a line's quads finds its vertical
 * extent, the second blends each vertex by its height within it. Quads are four vertices each, and
 * Lines gives ranges of quads whose end is exclusive. The blend replaces the vertex colour, alpha
 * included, so what an earlier effect put there is lost.
 */
#include "ui/effects/Gradient.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::TextEffect {
namespace {

int Byte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Engine::Color Gradient::Lerp8(const Engine::Color& a, const Engine::Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Engine::Color out;
    for (int c = 0; c < 4; ++c) {
        const int from = Byte(a[c]), to = Byte(b[c]);
        // The cast drops the fraction: from 0 to 255 at t = 0.5 gives 127.5, stored as 127 / 255.
        out[c] = static_cast<float>(
                     static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t)) /
                 255.0f;
    }
    return out;
}

float Gradient::LinePosition(float y, float top, float bottom) {
    // A line without height takes topColor whole, which also avoids dividing by zero.
    return top > bottom ? (y - bottom) / (top - bottom) : 1.0f;
}

void Gradient::ModifyMesh(Engine::UIMesh& mesh) {
    auto& vertices = mesh.Vertices();
    for (const auto& [first, end] : Lines(vertices)) {
        float top = vertices[static_cast<std::size_t>(first) * 4].position.y;
        float bottom = vertices[static_cast<std::size_t>(first) * 4 + 2].position.y;
        for (int q = first; q < end; ++q) {
            top = std::max(top, vertices[static_cast<std::size_t>(q) * 4].position.y);
            bottom = std::min(bottom, vertices[static_cast<std::size_t>(q) * 4 + 2].position.y);
        }
        for (std::size_t i = static_cast<std::size_t>(first) * 4; i < static_cast<std::size_t>(end) * 4; ++i)
            vertices[i].color =
                Lerp8(bottomColor, topColor, LinePosition(vertices[i].position.y, top, bottom));
    }
}

}  // namespace Tarnwick::TextEffect
