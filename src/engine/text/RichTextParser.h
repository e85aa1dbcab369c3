#pragma once
// RichTextParser: turns a text's UTF-8 into code points, with the colour and bold markup of the
// game's texts taken out: <color=#rrggbb>, <color=#rrggbbaa>, <color=#rgb>, <color=red> ... </color>,
// <b> ... </b>. Anything else that looks like a tag stays as written, and damaged UTF-8 becomes
// U+FFFD, so no translation can break a layout.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace Engine {

struct RichText {
    std::u32string text;
    // Per code point: 0 = the text's own colour, else straight RGBA packed r in the low byte | 1 << 32 flag.
    std::vector<std::uint64_t> colors;
    std::vector<FontStyle> styles;
};

class RichTextParser {
  public:
    // Decodes utf8; with markup false every '<' is literal.
    static void Parse(std::string_view utf8, bool markup, FontStyle baseStyle, RichText& out);
    // A colour value of a tag ("#ff8800", "#f80", "#ff880080", "red"), straight RGBA in the low 32 bits.
    static bool ParseColor(std::string_view value, std::uint32_t& rgba);
    // UTF-8 to code points, damaged sequences as U+FFFD.
    static std::u32string Decode(std::string_view utf8);
};

}  // namespace Engine
