#pragma once
// TextGenerationSettings: everything besides the string that decides how a text is laid out: font
// style and size, the box it fills (size and pivot, in the text's local units), alignment, wrapping,
// best fit and colour.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/text/FontLibrary.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

enum class HorizontalWrapMode : std::uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : std::uint8_t { Truncate, Overflow };

struct TextGenerationSettings {
    float fontSize = 36.0f;  // local units per em
    FontStyle fontStyle = FontStyle::Regular;
    float lineSpacing = 1.0f;
    // Left and right mean start and end: a right-to-left paragraph aligned left sits on the right.
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Off: left and right are the screen's own, whatever the paragraph's direction. A screen laid out
    // for right-to-left readers has turned its alignments already; turning them again per paragraph
    // would put its Arabic texts on the far side.
    bool alignmentFollowsParagraph = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    bool richText = true;
    // Best fit: the largest whole size in [min, max] at which the text fits the box, words unbroken.
    bool resizeTextForBestFit = false;
    float resizeTextMinSize = 10.0f;
    float resizeTextMaxSize = 0.0f;  // 0: the font size
    glm::vec4 color{1.0f};           // straight RGBA
    glm::vec2 extents{0.0f};         // the box's size; a zero width never wraps
    glm::vec2 pivot{0.5f};           // where the local origin sits in the box
    std::string language;            // BCP 47 code; picks CJK glyph forms
    float pixelsPerUnit = 1.0f;      // screen pixels per local unit: glyphs are rasterised to match
};

}  // namespace Engine
