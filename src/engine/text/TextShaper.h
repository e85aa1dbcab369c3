#pragma once
// TextShaper: from code points to positioned glyphs. Each paragraph gets its bidi levels (FriBidi,
// direction from its first strong character), is cut into runs of one level, script and face (the
// fallback chain picks the face per character), and each run is shaped by HarfBuzz with the whole
// paragraph as context, so Arabic joins and Devanagari forms its conjuncts. Results are in em, so
// one shaping serves every font size (best fit tries several).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RichTextParser.h"

struct hb_buffer_t;

namespace Engine {

struct ShapedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t glyph = 0;  // 0: the face has no glyph for it (drawn as its "missing" box)
    int cluster = 0;          // index of the first code point it draws
    float advance = 0.0f;     // em
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

// A stretch of one bidi level, script and face, its glyphs in visual (left to right) order.
struct ShapedRun {
    int start = 0;  // code points [start, end)
    int end = 0;
    std::uint8_t level = 0;  // odd = right to left
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct ShapedText {
    RichText rich;
    std::vector<float> advance;              // per code point, em; a cluster's width sits on its first one
    std::vector<std::uint8_t> clusterStart;  // 1 where a cluster (and so a possible break) starts
    std::vector<std::uint8_t> whitespace;
    std::vector<BreakKind> breaks;  // size + 1 entries
    std::vector<ShapedRun> runs;    // in logical order
    std::vector<ShapedGlyph> glyphs;
    int missingGlyphs = 0;    // glyph 0 drawn for a visible character
    float ascender = 1.069f;  // em, from the Latin face: one line height for every script
    float descender = -0.293f;
    bool rightToLeftFirst = false;          // the first paragraph reads right to left
    std::vector<std::uint8_t> rightToLeft;  // per code point: its paragraph reads right to left
};

class TextShaper {
  public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // language: a BCP 47 code ("ar", "zh-TW"), or empty; it picks the CJK region and HarfBuzz's
    // language-specific forms.
    void Shape(std::string_view utf8, bool markup, FontStyle style, const std::string& language,
               ShapedText& out);
    // The same for code points already parsed (out.rich is filled by the caller).
    void ShapeParsed(const std::string& language, ShapedText& out);

    static bool IsWhitespace(char32_t cp);

  private:
    // Returns whether the paragraph reads right to left.
    bool ShapeParagraph(int start, int end, CjkRegion region, const std::string& language, ShapedText& out);
    hb_buffer_t* buffer_ = nullptr;
    std::vector<std::uint32_t> scripts_;
    std::vector<const FontFace*> faces_;
    std::vector<std::uint32_t> bidiTypes_;
    std::vector<std::int8_t> levels_;
    std::vector<std::uint32_t> brackets_;
    std::vector<std::uint32_t> rawScripts_;
};

}  // namespace Engine
