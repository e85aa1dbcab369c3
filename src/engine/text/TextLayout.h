#pragma once
// TextLayout: what the generator makes of a text: one quad per drawn glyph (corners top-left,
// top-right, bottom-right, bottom-left, in the box's local units, y up) with its atlas page and uv
// rectangle, the lines, the size chosen by best fit and the block's measurements.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

struct TextQuad {
    std::array<glm::vec2, 4> corners{};  // top-left, top-right, bottom-right, bottom-left
    glm::vec2 uvMin{0.0f};               // at the top-left corner
    glm::vec2 uvMax{0.0f};               // at the bottom-right corner
    std::uint32_t color = 0xffffffffu;   // straight RGBA, r in the low byte
    int page = 0;                        // glyph atlas page
    int line = 0;
    int cluster = 0;  // code point index the glyph draws
};

struct TextLine {
    int firstQuad = 0;
    int quadCount = 0;
    int start = 0;  // code points [start, end), trailing spaces included
    int end = 0;
    float width = 0.0f;  // without trailing spaces
    float left = 0.0f;   // x where the line's first glyph pen starts
    float baseline = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

struct TextLayout {
    std::vector<TextQuad> quads;
    std::vector<TextLine> lines;
    float fontSize = 0.0f;  // the size used (best fit may shrink it)
    float width = 0.0f;     // widest line
    float height = 0.0f;    // from the first line's top to the last line's bottom
    int missingGlyphs = 0;  // characters no font could draw
    bool fits = true;       // every line and word fitted the box
    std::uint32_t atlasGeneration = 0;
};

}  // namespace Engine
