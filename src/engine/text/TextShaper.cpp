/*
 * Turns a string into glyphs whose advances and offsets are in em. Shape parses the markup and
 * hands over to ShapeParsed, which resets the output, cuts the text at newlines and passes each
 * non-empty paragraph to ShapeParagraph. There bidi levels, scripts and faces are worked out per
 * code point before the paragraph is cut into runs, because the face choice reads the script and
 * the cut compares all three. The working vectors and the HarfBuzz buffer are members reused from
 * call to call, so one shaper can work on only one text at a time.
 */
#include "engine/text/TextShaper.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

namespace Engine {
namespace {

// The header keeps library values in plain integer vectors and the code below casts those buffers
// to FriBidi and HarfBuzz types, so the sizes must match or elements would be read at wrong
// offsets.
static_assert(sizeof(FriBidiBracketType) == sizeof(std::uint32_t) &&
              sizeof(hb_script_t) == sizeof(std::uint32_t) &&
              sizeof(FriBidiCharType) == sizeof(std::uint32_t) &&
              sizeof(FriBidiLevel) == sizeof(std::int8_t));

// Such a script does not tell which writing system is in use: spaces and the digits 0-9, for
// example, are Common.
bool IsNeutralScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

// Marks and joiners belong with the character before them, whatever font that took.
bool FollowsPrevious(char32_t cp, hb_script_t script) {
    if (script == HB_SCRIPT_INHERITED) return true;
    // Joiners and direction marks are format characters in Unicode, so the mark categories tested
    // below do not cover them.
    if (cp == 0x200C || cp == 0x200D || cp == 0x200E || cp == 0x200F) return true;
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

}  // namespace

TextShaper::TextShaper() : buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() {
    hb_buffer_destroy(buffer_);
}

// The flag set from this keeps a character out of the missing glyph count. U+00A0 is not listed,
// so it is treated as visible.
bool TextShaper::IsWhitespace(char32_t cp) {
    return cp == ' ' || cp == '\n' || cp == '\t' || cp == 0x3000 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x205F;
}

void TextShaper::Shape(std::string_view utf8, bool markup, FontStyle style, const std::string& language,
                       ShapedText& out) {
    RichTextParser::Parse(utf8, markup, style, out.rich);
    ShapeParsed(language, out);
}

void TextShaper::ShapeParsed(const std::string& language, ShapedText& out) {
    const auto& text = out.rich.text;
    const int n = static_cast<int>(text.size());
    // The glyph loop adds to advance and counts missingGlyphs upwards, so both must start from
    // zero when the same out is used again.
    out.advance.assign(static_cast<std::size_t>(n), 0.0f);
    out.clusterStart.assign(static_cast<std::size_t>(n), 0);
    out.whitespace.assign(static_cast<std::size_t>(n), 0);
    out.runs.clear();
    out.glyphs.clear();
    out.missingGlyphs = 0;
    out.rightToLeftFirst = false;
    out.rightToLeft.assign(static_cast<std::size_t>(n), 0);
    FontLibrary& fonts = FontLibrary::I();
    // With no Latin face, out keeps the metrics it came in with.
    if (FontFace* latin = fonts.Face(FontRole::Latin, FontStyle::Regular)) {
        out.ascender = latin->Ascender();
        out.descender = latin->Descender();
    }
    scripts_.assign(static_cast<std::size_t>(n), HB_SCRIPT_LATIN);
    faces_.assign(static_cast<std::size_t>(n), nullptr);
    levels_.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) out.whitespace[i] = IsWhitespace(text[i]) ? 1 : 0;

    const CjkRegion region = language.empty() ? fonts.DefaultCjkRegion() : fonts.RegionForLanguage(language);
    int start = 0;
    bool first = true;
    // The extra pass at i == n closes a last paragraph that has no newline after it. For
    // "ab\n\ncd" the calls are [0, 2) and [4, 6); the empty paragraph between the newlines is
    // skipped, so ShapeParagraph can rely on at least one character.
    for (int i = 0; i <= n; ++i) {
        if (i < n && text[i] != '\n') continue;
        if (i > start) {
            const bool rtl = ShapeParagraph(start, i, region, language, out);
            // Leading empty lines do not count: the flag comes from the first paragraph that has
            // text.
            if (first) out.rightToLeftFirst = rtl;
            std::fill(out.rightToLeft.begin() + start, out.rightToLeft.begin() + i, rtl ? 1 : 0);
            first = false;
        }
        // A newline is in no run and gets no glyph, so its cluster start has to be set by hand;
        // its advance stays 0.
        if (i < n) out.clusterStart[static_cast<std::size_t>(i)] = 1;
        start = i + 1;
    }
    LineBreaker::I().Find(text, out.breaks);
}

bool TextShaper::ShapeParagraph(int start, int end, CjkRegion region, const std::string& language,
                                ShapedText& out) {
    const auto& text = out.rich.text;
    const int len = end - start;
    const auto* para = reinterpret_cast<const FriBidiChar*>(text.data() + start);

    // Bidi levels, the paragraph's direction taken from its first strong character.
    bidiTypes_.resize(static_cast<std::size_t>(len));
    brackets_.resize(static_cast<std::size_t>(len));
    auto* types = reinterpret_cast<FriBidiCharType*>(bidiTypes_.data());
    auto* brackets = reinterpret_cast<FriBidiBracketType*>(brackets_.data());
    fribidi_get_bidi_types(para, len, types);
    fribidi_get_bracket_types(para, len, types, brackets);
    // ON asks FriBidi to find the direction and write it back here; the return value at the end
    // reads it.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    auto* levels = reinterpret_cast<FriBidiLevel*>(levels_.data() + start);
    // Zero means failure. Level 0 throughout then lays the paragraph out left to right.
    if (fribidi_get_par_embedding_levels_ex(types, brackets, len, &direction, levels) == 0)
        for (int i = 0; i < len; ++i) levels[i] = 0;

    // Scripts: neutral characters take the script around them.
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    rawScripts_.resize(static_cast<std::size_t>(len));
    auto* raw = reinterpret_cast<hb_script_t*>(rawScripts_.data());
    // INVALID marks the neutral characters that come before any real script; the loop after next
    // fills them in.
    hb_script_t last = HB_SCRIPT_INVALID;
    for (int i = 0; i < len; ++i) {
        raw[i] = hb_unicode_script(unicode, text[start + i]);
        if (!IsNeutralScript(raw[i])) last = raw[i];
        scripts_[start + i] = last;
    }
    // Leading neutrals take the first real script: in a "(" followed by Hebrew letters, the
    // bracket becomes Hebrew and can share their run. A paragraph with only neutrals, such as
    // "12", becomes Latin.
    hb_script_t firstReal = HB_SCRIPT_LATIN;
    for (int i = 0; i < len; ++i)
        if (scripts_[start + i] != HB_SCRIPT_INVALID) {
            firstReal = static_cast<hb_script_t>(scripts_[start + i]);
            break;
        }
    for (int i = 0; i < len && scripts_[start + i] == HB_SCRIPT_INVALID; ++i) scripts_[start + i] = firstReal;

    // Faces: the chain's choice, kept across neutral characters and marks so runs stay whole.
    FontFace* fallback = FontLibrary::I().Face(FontRole::Latin, FontStyle::Regular);
    for (int i = 0; i < len; ++i) {
        const int k = start + i;
        const char32_t cp = text[k];
        const FontStyle style = out.rich.styles[k];
        const FontFace* prev = i > 0 ? faces_[k - 1] : nullptr;
        const FontFace* face = nullptr;
        // No Has() check here: a mark stays with its base even if that face lacks it, since in
        // another face it would fall into another run and could not be positioned against the
        // base.
        if (prev && FollowsPrevious(cp, raw[i])) {
            face = prev;
        } else if (prev && IsNeutralScript(raw[i]) && out.rich.styles[k - 1] == style && prev->Has(cp)) {
            face = prev;
        } else {
            face = FontLibrary::I().ForCodepoint(cp, scripts_[k], style, region);
        }
        // When the chain finds nothing, the previous face or the Latin one is used, so the
        // character shows as a missing glyph. The face is null only if there is no Latin face
        // either.
        faces_[k] = face ? face : (prev ? prev : fallback);
    }

    hb_language_t hbLanguage =
        language.empty() ? HB_LANGUAGE_INVALID : hb_language_from_string(language.c_str(), -1);
    for (int runStart = 0; runStart < len;) {
        int runEnd = runStart + 1;
        const int k0 = start + runStart;
        // Styles are not compared, so a style change splits a run only where it led to a different
        // face.
        while (runEnd < len && levels[runEnd] == levels[runStart] &&
               scripts_[start + runEnd] == scripts_[k0] && faces_[start + runEnd] == faces_[k0])
            ++runEnd;
        ShapedRun run;
        run.start = k0;
        run.end = start + runEnd;
        run.level = static_cast<std::uint8_t>(levels[runStart]);
        run.firstGlyph = static_cast<int>(out.glyphs.size());
        const FontFace* face = faces_[k0];
        if (face) {
            // The buffer still holds the last run's glyphs, and code points cannot be added to
            // those.
            hb_buffer_clear_contents(buffer_);
            // The run is marked out inside the whole paragraph, so cluster values count from the
            // paragraph's start, not from the run's.
            hb_buffer_add_codepoints(buffer_, para, len, static_cast<unsigned>(runStart), runEnd - runStart);
            hb_buffer_set_direction(buffer_, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_set_script(buffer_, static_cast<hb_script_t>(scripts_[k0]));
            if (hbLanguage != HB_LANGUAGE_INVALID) hb_buffer_set_language(buffer_, hbLanguage);
            // Fills in only what is still unset, which here is the language when none was given.
            hb_buffer_guess_segment_properties(buffer_);
            hb_shape(face->Shaper(), buffer_, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
            const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, nullptr);
            // Font units to em: with 2048 units per em, an advance of 1024 becomes 0.5.
            const float em = 1.0f / static_cast<float>(face->UnitsPerEm());
            for (unsigned g = 0; g < count; ++g) {
                ShapedGlyph glyph;
                glyph.face = face;
                glyph.glyph = info[g].codepoint;
                glyph.cluster = start + static_cast<int>(info[g].cluster);
                glyph.advance = static_cast<float>(pos[g].x_advance) * em;
                glyph.offsetX = static_cast<float>(pos[g].x_offset) * em;
                glyph.offsetY = static_cast<float>(pos[g].y_offset) * em;
                // Glyphs of one cluster add up on its first code point. If the characters at 5 and
                // 6 merge into one glyph, advance[5] holds the whole width, while advance[6] and
                // clusterStart[6] stay 0, so no line is cut inside the ligature.
                out.advance[glyph.cluster] += glyph.advance;
                out.clusterStart[glyph.cluster] = 1;
                // Whitespace and control characters have nothing to draw, so glyph 0 is no loss
                // for them.
                if (glyph.glyph == 0 && !out.whitespace[glyph.cluster] && text[glyph.cluster] >= 0x20)
                    ++out.missingGlyphs;
                out.glyphs.push_back(glyph);
            }
        }
        run.glyphCount = static_cast<int>(out.glyphs.size()) - run.firstGlyph;
        // A run without a face is stored too, with no glyphs, so the runs still cover the whole
        // paragraph.
        out.runs.push_back(run);
        runStart = runEnd;
    }
    return FRIBIDI_IS_RTL(direction);
}

}  // namespace Engine
