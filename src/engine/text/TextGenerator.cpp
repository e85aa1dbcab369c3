/*
 * Lays out a string in stages: EnsureShaped caches the shaping result, BreakLines splits it into
 * spans, and Place turns the spans into positioned quads in layout_. Shaped advances are in ems,
 * so one shaping serves each size that best fit tries, and only the wrap limit changes. Populate
 * runs the whole path and returns a reference to layout_, which its next call overwrites. The
 * preferred-size queries stop after line breaking and leave spans_ and layout_ alone.
 */
#include "engine/text/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/RenderDevice.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

// Slack for float rounding, so text that exactly fills its box isn't wrapped or rejected.
constexpr float kEpsilon = 1e-4f;

// Column and Row rely on TextAnchor numbering its values row by row: 5 gives column 2 and row 1.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

// Multiplies two packed colours channel by channel, treating 255 as 1 and rounding to nearest. A
// factor of 255 leaves a channel unchanged, while 128 times 128 gives 64.
std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t x = (a >> shift) & 0xffu, y = (b >> shift) & 0xffu;
        out |= ((x * y + 127) / 255) << shift;
    }
    return out;
}

}  // namespace

// The cache key is whatever shaping depends on: string, style, markup, language and font
// generation. Size, box and colour are left out on purpose, since changing them needs only new
// line breaking or placing. A new input to the shaper must be added to this comparison, or stale
// glyphs would be reused.
void TextGenerator::EnsureShaped(std::string_view text, const TextGenerationSettings& s) {
    if (hasShaped_ && shapedText_ == text && shapedStyle_ == s.fontStyle && shapedMarkup_ == s.richText &&
        shapedLanguage_ == s.language && shapedFontGeneration_ == FontLibrary::I().Generation())
        return;
    shapedFontGeneration_ = FontLibrary::I().Generation();
    shapedText_.assign(text);
    shapedStyle_ = s.fontStyle;
    shapedMarkup_ = s.richText;
    shapedLanguage_ = s.language;
    shaper_.Shape(text, s.richText, s.fontStyle, s.language, shaped_);
    hasShaped_ = true;
}

float TextGenerator::SpanWidth(int start, int end) const {
    float w = 0.0f;
    for (int i = start; i < end; ++i) w += shaped_.advance[static_cast<std::size_t>(i)];
    return w;
}

// Greedy wrapping with limit and widths in ems. Returns false if a word had to be cut, which best
// fit treats as not fitting. An empty string gives no lines and counts as whole.
bool TextGenerator::BreakLines(float limit, std::vector<LineSpan>& lines) const {
    lines.clear();
    const int n = static_cast<int>(shaped_.rich.text.size());
    if (n == 0) return true;
    const auto& breaks = shaped_.breaks;
    const auto& ws = shaped_.whitespace;
    const auto& adv = shaped_.advance;
    bool whole = true;
    // Trailing whitespace stays in the line's range, so no code point is lost, but is left out of
    // visibleEnd and width, so it can't shift centred or right-aligned text.
    auto commit = [&](int start, int end) {
        LineSpan line{start, end, end, 0.0f};
        while (line.visibleEnd > start && ws[static_cast<std::size_t>(line.visibleEnd - 1)])
            --line.visibleEnd;
        line.width = SpanWidth(start, line.visibleEnd);
        lines.push_back(line);
    };
    int lineStart = 0;
    float lineWidth = 0.0f;  // of [lineStart, i), trailing spaces included
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && breaks[static_cast<std::size_t>(j)] == BreakKind::None) ++j;
        // The stretch from i to the next break opportunity is measured twice, with and without its
        // trailing spaces. With a limit of 5, words of 2 ems and spaces of 1, the second word fits
        // since 3 + 2 = 5, and the third starts a new line since 6 + 2 = 8.
        float segment = 0.0f, visible = 0.0f;
        for (int k = i; k < j; ++k) {
            segment += adv[static_cast<std::size_t>(k)];
            if (!ws[static_cast<std::size_t>(k)]) visible = segment;
        }
        // Closes the line and retries the same stretch as the first on the next one. The lineStart
        // < i test keeps this from repeating for ever.
        if (lineStart < i && lineWidth + visible > limit + kEpsilon) {
            commit(lineStart, i);
            lineStart = i;
            lineWidth = 0.0f;
            continue;
        }
        if (lineStart == i && visible > limit + kEpsilon) {
            // A word wider than the box: cut it between clusters, at least one per line.
            whole = false;
            // Ten letters of 1 em with a limit of 4 become lines of 4, 4 and 2: the remainder goes
            // back through the outer loop and may share its line with what follows.
            int k = i;
            float w = 0.0f;
            while (k < j) {
                // Steps over whole clusters, so code points shaped together are not separated.
                int c = k + 1;
                while (c < j && !shaped_.clusterStart[static_cast<std::size_t>(c)]) ++c;
                const float cw = SpanWidth(k, c);
                // The k > i test takes the first cluster however wide it is, which guarantees
                // progress. Whitespace never triggers the cut and hangs past the edge instead.
                if (k > i && w + cw > limit + kEpsilon && !ws[static_cast<std::size_t>(k)]) break;
                w += cw;
                k = c;
            }
            // When k reached j nothing was cut, as with a single cluster wider than the box, and
            // the stretch is added whole below.
            if (k < j) {
                commit(i, k);
                lineStart = k;
                lineWidth = 0.0f;
                i = k;
                continue;
            }
        }
        lineWidth += segment;
        i = j;
        // The j < n test means a newline at the very end adds no empty line.
        if (j < n && breaks[static_cast<std::size_t>(j)] == BreakKind::Mandatory) {
            commit(lineStart, j);
            lineStart = j;
            lineWidth = 0.0f;
        }
    }
    commit(lineStart, n);
    return whole;
}

float TextGenerator::LineHeight(float size, const TextGenerationSettings& s) const {
    return (shaped_.ascender - shaped_.descender) * size * s.lineSpacing;
}

// The first line takes only its glyph height and each further one a spaced line height. With
// ascender 0.8, descender -0.2, size 10 and spacing 1.5, three lines take 10 + 2 * 15 = 40.
float TextGenerator::BlockHeight(int lines, float size, const TextGenerationSettings& s) const {
    if (lines <= 0) return 0.0f;
    return (shaped_.ascender - shaped_.descender) * size +
           static_cast<float>(lines - 1) * LineHeight(size, s);
}

// Converts the box width to ems for BreakLines: 200 units at size 20 allow 10 ems. The size check
// also prevents a division by zero.
float TextGenerator::WrapLimit(float size, const TextGenerationSettings& s) const {
    if (s.horizontalOverflow == HorizontalWrapMode::Overflow || s.extents.x <= 0.0f || size <= 0.0f)
        return std::numeric_limits<float>::infinity();
    return s.extents.x / size;
}

// Tries one size and leaves its lines in spans_, so Populate must break again at the size it
// finally picks.
bool TextGenerator::Fits(float size, const TextGenerationSettings& s) {
    const bool whole = BreakLines(WrapLimit(size, s), spans_);
    if (!whole) return false;
    // Needed because without wrapping the limit is infinite and BreakLines can't notice lines that
    // are too wide.
    if (s.extents.x > 0.0f)
        for (const LineSpan& line : spans_)
            if (line.width * size > s.extents.x + kEpsilon) return false;
    if (s.extents.y > 0.0f && BlockHeight(static_cast<int>(spans_.size()), size, s) > s.extents.y + kEpsilon)
        return false;
    return true;
}

// Only forced breaks split lines here, since the limit is infinite. Best fit isn't applied; the
// plain font size scales the result.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& s) {
    EnsureShaped(text, s);
    std::vector<LineSpan> lines;
    BreakLines(std::numeric_limits<float>::infinity(), lines);
    float widest = 0.0f;
    for (const LineSpan& line : lines) widest = std::max(widest, line.width);
    return widest * s.fontSize;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& s) {
    EnsureShaped(text, s);
    std::vector<LineSpan> lines;
    BreakLines(WrapLimit(s.fontSize, s), lines);
    return BlockHeight(static_cast<int>(lines.size()), s.fontSize, s);
}

const TextLayout& TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    EnsureShaped(text, s);
    float size = std::max(0.0f, s.fontSize);
    bool fits = true;
    if (s.resizeTextForBestFit && s.extents.x > 0.0f) {
        const float top = s.resizeTextMaxSize > 0.0f ? s.resizeTextMaxSize : s.fontSize;
        // Bounds are rounded inwards to whole sizes: a minimum of 10.5 and a maximum of 20.7
        // search 11 to 20. A minimum above the maximum is lowered to it, and hi is never below lo.
        int lo = static_cast<int>(std::ceil(std::max(1.0f, std::min(s.resizeTextMinSize, top))));
        int hi = static_cast<int>(std::floor(std::max(top, static_cast<float>(lo))));
        if (Fits(static_cast<float>(hi), s)) {
            size = static_cast<float>(hi);
        } else if (!Fits(static_cast<float>(lo), s)) {
            // Even the smallest size is too big, so it is used anyway and the layout reports that
            // it does not fit.
            size = static_cast<float>(lo);
            fits = false;
        } else {
            // lo fits, hi does not: find the largest fitting whole size.
            while (hi - lo > 1) {
                const int mid = (lo + hi) / 2;
                (Fits(static_cast<float>(mid), s) ? lo : hi) = mid;
            }
            size = static_cast<float>(lo);
        }
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read before Place, whose glyph requests may make the atlas start over; a changed number
        // afterwards triggers the second attempt.
        const std::uint32_t generation = GlyphAtlas::I().Generation();
        const bool whole = BreakLines(WrapLimit(size, s), spans_);
        layout_.fits = fits && whole;
        Place(size, s);
        // A full atlas that started over mid-layout leaves earlier quads on dropped pages: once more.
        if (GlyphAtlas::I().Generation() == generation) break;
    }
    return layout_;
}

void TextGenerator::Place(float size, const TextGenerationSettings& s) {
    TextLayout& out = layout_;
    out.quads.clear();
    out.lines.clear();
    out.fontSize = size;
    out.missingGlyphs = shaped_.missingGlyphs;
    out.atlasGeneration = GlyphAtlas::I().Generation();
    out.width = 0.0f;
    out.height = 0.0f;
    if (spans_.empty() || size <= 0.0f) return;

    // Box edges relative to the pivot, with y pointing up. A 100 wide box with pivot 0.5 runs from
    // -50 to 50.
    const float left = -s.pivot.x * s.extents.x;
    const float right = left + s.extents.x;
    const float bottom = -s.pivot.y * s.extents.y;
    const float top = bottom + s.extents.y;
    const float ascent = shaped_.ascender * size;
    const float descent = shaped_.descender * size;
    const float lineHeight = LineHeight(size, s);
    int lineCount = static_cast<int>(spans_.size());
    const float block = BlockHeight(lineCount, size, s);
    float blockTop = top;
    if (Row(s.alignment) == 1)
        blockTop = (top + bottom) * 0.5f + block * 0.5f;
    else if (Row(s.alignment) == 2)
        blockTop = bottom + block;
    // With a box 50 high, top aligned, ascent 16, descent -4 and line height 20, the line bottoms
    // lie 30, 10 and -10 above the box's bottom, so two lines are kept.
    if (s.verticalOverflow == VerticalWrapMode::Truncate && s.extents.y > 0.0f) {
        // Lines that would reach below the box are left out.
        int keep = 0;
        while (keep < lineCount && blockTop - ascent - keep * lineHeight + descent >= bottom - kEpsilon)
            ++keep;
        if (keep < lineCount) out.fits = false;
        lineCount = keep;
    }

    // Glyphs are rasterised in whole pixels and scaled back by unitsPerPixel. Size 20 at 1.5
    // pixels per unit gives 30 pixels and 20/30 of a unit for each, so the drawn size stays right
    // even when the pixel size is clamped.
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(size * s.pixelsPerUnit)), 1, GlyphAtlas::kMaxPixelSize);
    const float unitsPerPixel = size / static_cast<float>(pixelSize);
    const std::uint32_t baseColor = PackColor(s.color);
    const std::uint32_t baseAlpha = baseColor & 0xff000000u;
    GlyphAtlas& atlas = GlyphAtlas::I();

    struct Piece {
        int run;
        int start;
        int end;
        std::uint8_t level;
    };
    std::vector<Piece> pieces;
    for (int li = 0; li < lineCount; ++li) {
        const LineSpan& span = spans_[static_cast<std::size_t>(li)];
        TextLine line;
        line.firstQuad = static_cast<int>(out.quads.size());
        line.start = span.start;
        line.end = span.end;
        line.width = span.width * size;
        line.baseline = blockTop - ascent - static_cast<float>(li) * lineHeight;
        line.top = line.baseline + ascent;
        line.bottom = line.baseline + descent;
        float x = left;
        int column = Column(s.alignment);
        // Mirrors left and right for a right-to-left paragraph; 2 - column leaves the centre where
        // it is.
        if (s.alignmentFollowsParagraph && span.start < static_cast<int>(shaped_.rightToLeft.size()) &&
            shaped_.rightToLeft[span.start])
            column = 2 - column;
        if (column == 1)
            x = (left + right) * 0.5f - line.width * 0.5f;
        else if (column == 2)
            x = right - line.width;
        line.left = x;

        // The line's runs in visual order: reverse every stretch at or above each odd level.
        pieces.clear();
        // With no odd level on the line, minOdd stays 255 and the reversal loop doesn't run,
        // leaving the runs in string order.
        std::uint8_t maxLevel = 0, minOdd = 255;
        for (int r = 0; r < static_cast<int>(shaped_.runs.size()); ++r) {
            const ShapedRun& run = shaped_.runs[static_cast<std::size_t>(r)];
            // Clips the run to this line's visible part, so trailing spaces yield no piece and
            // take no room on either side.
            const int a = std::max(run.start, span.start), b = std::min(run.end, span.visibleEnd);
            if (a >= b) continue;
            pieces.push_back(Piece{r, a, b, run.level});
            maxLevel = std::max(maxLevel, run.level);
            if (run.level % 2) minOdd = std::min(minOdd, run.level);
        }
        // Works from the highest level down to the lowest odd one. Pieces A to E with levels 0 1 2
        // 1 0 keep C in place at level 2, then B C D turn round at level 1, giving A D C B E.
        for (int level = maxLevel; level >= minOdd && level > 0; --level) {
            for (std::size_t i = 0; i < pieces.size();) {
                if (pieces[i].level < level) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < pieces.size() && pieces[j].level >= level) ++j;
                std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(i),
                             pieces.begin() + static_cast<std::ptrdiff_t>(j));
                i = j;
            }
        }

        for (const Piece& piece : pieces) {
            const ShapedRun& run = shaped_.runs[static_cast<std::size_t>(piece.run)];
            for (int g = run.firstGlyph; g < run.firstGlyph + run.glyphCount; ++g) {
                const ShapedGlyph& glyph = shaped_.glyphs[static_cast<std::size_t>(g)];
                // A run can continue over several lines, so glyphs whose cluster lies outside this
                // piece are left to the other lines.
                if (glyph.cluster < piece.start || glyph.cluster >= piece.end) continue;
                const AtlasGlyph cell = atlas.Get(*glyph.face, glyph.glyph, pixelSize);
                // A negative page means there is nothing to draw, but the advance below still
                // moves the pen.
                if (cell.page >= 0) {
                    TextQuad quad;
                    const float x0 = x + glyph.offsetX * size + static_cast<float>(cell.left) * unitsPerPixel;
                    const float y0 =
                        line.baseline + glyph.offsetY * size + static_cast<float>(cell.top) * unitsPerPixel;
                    const float x1 = x0 + static_cast<float>(cell.width) * unitsPerPixel;
                    const float y1 = y0 - static_cast<float>(cell.height) * unitsPerPixel;
                    quad.corners = {glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x1, y1),
                                    glm::vec2(x0, y1)};
                    quad.uvMin = cell.uvMin;
                    quad.uvMax = cell.uvMax;
                    const std::uint64_t tag = shaped_.rich.colors[static_cast<std::size_t>(glyph.cluster)];
                    if (tag) {
                        const auto rgba = static_cast<std::uint32_t>(tag);
                        // The tag's colour replaces the text's, while its alpha is multiplied by
                        // the text's alpha, so fading a text fades its coloured parts too: tag
                        // alpha 255 with text alpha 128 gives 128.
                        quad.color = Multiply(rgba, 0x00ffffffu | baseAlpha);
                    } else {
                        quad.color = baseColor;
                    }
                    quad.page = cell.page;
                    quad.line = li;
                    quad.cluster = glyph.cluster;
                    out.quads.push_back(quad);
                }
                x += glyph.advance * size;
            }
        }
        line.quadCount = static_cast<int>(out.quads.size()) - line.firstQuad;
        out.width = std::max(out.width, line.width);
        out.lines.push_back(line);
    }
    // Counts only the lines kept after truncation.
    out.height = BlockHeight(lineCount, size, s);
}

}  // namespace Engine
