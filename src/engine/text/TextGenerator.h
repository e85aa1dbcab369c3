#pragma once
// TextGenerator: lays a text out in its box. It keeps the shaping of the last string (shaping is
// size-free), so a re-layout for a new box, colour or best-fit size only breaks lines and places
// quads again. Lines break where the line rules allow, a word wider than the box is cut between
// clusters, and each line is put in visual order by its bidi levels before it is placed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextGenerationSettings.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"

namespace Engine {

class TextGenerator {
  public:
    // Lays text out under settings; the result stays valid until the next call.
    const TextLayout& Populate(std::string_view text, const TextGenerationSettings& settings);
    // Width of the widest line when nothing wraps, at the font size.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // Height of the text wrapped to the box width, at the font size.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    const TextLayout& Layout() const { return layout_; }
    const ShapedText& Shaped() const { return shaped_; }

  private:
    struct LineSpan {
        int start = 0;
        int end = 0;
        int visibleEnd = 0;  // end without trailing spaces
        float width = 0.0f;  // em, without trailing spaces
    };
    void EnsureShaped(std::string_view text, const TextGenerationSettings& settings);
    // Breaks the shaped text into lines no wider than limit em; false when a word had to be cut.
    bool BreakLines(float limit, std::vector<LineSpan>& lines) const;
    bool Fits(float size, const TextGenerationSettings& settings);
    float LineHeight(float size, const TextGenerationSettings& settings) const;
    float BlockHeight(int lines, float size, const TextGenerationSettings& settings) const;
    float WrapLimit(float size, const TextGenerationSettings& settings) const;
    void Place(float size, const TextGenerationSettings& settings);
    float SpanWidth(int start, int end) const;

    TextShaper shaper_;
    ShapedText shaped_;
    bool hasShaped_ = false;
    std::string shapedText_;
    FontStyle shapedStyle_ = FontStyle::Regular;
    bool shapedMarkup_ = true;
    std::string shapedLanguage_;
    std::uint32_t shapedFontGeneration_ = 0;
    std::vector<LineSpan> spans_;
    TextLayout layout_;
};

}  // namespace Engine
