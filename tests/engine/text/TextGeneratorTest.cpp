#include <gtest/gtest.h>

#include <string>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextGenerator.h"

namespace Engine {
namespace {

// The text of each laid-out line, trailing spaces dropped.
std::vector<std::u32string> LineTexts(const TextGenerator& generator) {
    std::vector<std::u32string> out;
    // Lines hold start and end positions in this text, counted in code points, so they can be cut
    // out of it directly.
    const auto& text = generator.Shaped().rich.text;
    for (const TextLine& line : generator.Layout().lines) {
        std::u32string s = text.substr(line.start, line.end - line.start);
        while (!s.empty() && (s.back() == U' ' || s.back() == U'\n')) s.pop_back();
        out.push_back(s);
    }
    return out;
}

// A height of zero is for tests that look only at widths and line breaks.
TextGenerationSettings Box(float width, float height = 0.0f, float size = 40.0f) {
    TextGenerationSettings s;
    s.fontSize = size;
    s.extents = {width, height};
    return s;
}

TEST(TextGenerator, LineBreaksFollowTheLineRules) {
    struct Case {
        const char* text;
        float widthEm;  // box width in em of a 40-unit font
        std::vector<std::u32string> lines;
    } cases[] = {
        // Words go whole to the next line; the space stays behind.
        {"one two three", 4.5f, {U"one two", U"three"}},
        {"one two three", 100.0f, {U"one two three"}},
        // A newline always breaks, even with room to spare.
        {"one\ntwo", 100.0f, {U"one", U"two"}},
        {"a\n\nb", 100.0f, {U"a", U"", U"b"}},
        // Chinese and Japanese break between characters, never before closing punctuation.
        {"中文简体中文", 3.5f, {U"中文简", U"体中文"}},
        {"日本語。日本", 2.5f, {U"日本", U"語。", U"日本"}},
        // Thai breaks between its words (ภาษา | ไทย), found by dictionary.
        {"ภาษาไทยภาษาไทย", 3.0f, {U"ภาษา", U"ไทย", U"ภาษา", U"ไทย"}},
    };
    for (const Case& c : cases) {
        TextGenerator generator;
        // Widths in em are turned into units here: 4.5 em at size 40 is a box of 180.
        generator.Populate(c.text, Box(c.widthEm * 40.0f));
        EXPECT_EQ(LineTexts(generator), c.lines) << c.text;
    }
}

TEST(TextGenerator, AWordWiderThanTheBoxIsCutToFit) {
    TextGenerator generator;
    const TextLayout& layout = generator.Populate("abcdefghijklmnop", Box(100.0f));
    EXPECT_GT(layout.lines.size(), 2u);
    // Every line is narrow enough, yet the layout does not count as fitting because a word had to
    // be cut. Best fit needs this to keep words whole.
    EXPECT_FALSE(layout.fits);
    std::u32string joined;
    for (const auto& line : LineTexts(generator)) joined += line;
    // Cutting neither loses a character nor adds a hyphen.
    EXPECT_EQ(joined, U"abcdefghijklmnop");
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 100.0f);
}

TEST(TextGenerator, NoLineStartsInsideACluster) {
    // Devanagari and Thai clusters (a consonant with its marks) are never cut, even in a box one
    // cluster wide.
    for (const char* text : {"हिंदी", "ที่นี่", "क्षत्रिय"}) {
        TextGenerator generator;
        generator.Populate(text, Box(1.0f));
        const auto& shaped = generator.Shaped();
        // With a single line the loop below would prove nothing about where breaks fall.
        ASSERT_GT(generator.Layout().lines.size(), 1u) << text;
        for (const TextLine& line : generator.Layout().lines)
            EXPECT_EQ(shaped.clusterStart[static_cast<std::size_t>(line.start)], 1) << text;
    }
}

TEST(TextGenerator, BestFitShrinksLongTextsToTheLargestSizeThatFits) {
    TextGenerationSettings s = Box(400.0f, 60.0f, 40.0f);
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 10.0f;
    TextGenerator generator;
    // A short text keeps its size.
    EXPECT_EQ(generator.Populate("Play", s).fontSize, 40.0f);
    // A long one shrinks until it fits the box in height and width, words whole.
    const std::string longText = "Watch a short video to get a free extra bottle for this level";
    const TextLayout& fitted = generator.Populate(longText, s);
    EXPECT_LT(fitted.fontSize, 40.0f);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LE(fitted.height, 60.0f + 1e-3f);
    EXPECT_LE(fitted.width, 400.0f + 1e-3f);
    // One size larger would not fit.
    TextGenerationSettings bigger = s;
    bigger.resizeTextForBestFit = false;
    bigger.fontSize = fitted.fontSize + 1.0f;
    TextGenerator check;
    const TextLayout& over = check.Populate(longText, bigger);
    // Too high, too wide or a cut word: one of the three is enough to show that the larger size
    // fails.
    EXPECT_TRUE(over.height > 60.0f || !over.fits || over.width > 400.0f);
    // Nothing fits: the minimum size, reported as not fitting.
    s.resizeTextMinSize = 30.0f;
    // The doubled text with a minimum of 30 leaves no size that works.
    const TextLayout& cramped = generator.Populate(longText + " " + longText, s);
    EXPECT_EQ(cramped.fontSize, 30.0f);
    EXPECT_FALSE(cramped.fits);
}

TEST(TextGenerator, AlignmentPlacesLinesInTheBox) {
    struct Case {
        TextAnchor anchor;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 top, 1 middle, 2 bottom
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 0},  {TextAnchor::UpperCenter, 1, 0},  {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::LowerCenter, 1, 2},  {TextAnchor::LowerRight, 2, 2},
    };
    for (const Case& c : cases) {
        TextGenerationSettings s = Box(600.0f, 300.0f);
        s.pivot = {0.5f, 0.5f};  // the box runs from (-300, -150) to (300, 150)
        s.alignment = c.anchor;
        TextGenerator generator;
        const TextLayout& layout = generator.Populate("Hi\nThere", s);
        ASSERT_EQ(layout.lines.size(), 2u);
        for (const TextLine& line : layout.lines) {
            const float expectedLeft = c.column == 0   ? -300.0f
                                       : c.column == 1 ? -line.width / 2
                                                       : 300.0f - line.width;
            EXPECT_NEAR(line.left, expectedLeft, 1e-3f);
        }
        const float top = layout.lines.front().top, bottom = layout.lines.back().bottom;
        const float expectedTop = c.row == 0   ? 150.0f
                                  : c.row == 1 ? (top - bottom) / 2
                                               : -150.0f + (top - bottom);
        EXPECT_NEAR(top, expectedTop, 1e-3f);
    }
}

TEST(TextGenerator, RightToLeftParagraphsAlignFromTheRight) {
    TextGenerationSettings s = Box(600.0f, 300.0f);
    s.pivot = {0.0f, 0.0f};
    s.alignment = TextAnchor::UpperLeft;  // the start of the line
    TextGenerator generator;
    const TextLayout& layout = generator.Populate("Play\nالعربية\nok", s);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_NEAR(layout.lines[0].left, 0.0f, 1e-3f);
    EXPECT_NEAR(layout.lines[1].left + layout.lines[1].width, 600.0f, 1e-3f);
    EXPECT_NEAR(layout.lines[2].left, 0.0f, 1e-3f);
    s.alignment = TextAnchor::UpperCenter;  // centred stays centred
    const TextLayout& centred = generator.Populate("Play\nالعربية", s);
    EXPECT_NEAR(centred.lines[1].left, 300.0f - centred.lines[1].width / 2, 1e-3f);
    // A screen mirrored for right-to-left readers has turned its alignments itself.
    s.alignmentFollowsParagraph = false;
    s.alignment = TextAnchor::UpperRight;
    const TextLayout& mirrored = generator.Populate("Play\nالعربية", s);
    EXPECT_NEAR(mirrored.lines[0].left + mirrored.lines[0].width, 600.0f, 1e-3f);
    EXPECT_NEAR(mirrored.lines[1].left + mirrored.lines[1].width, 600.0f, 1e-3f);
}

TEST(TextGenerator, PivotMovesTheBoxAroundTheOrigin) {
    TextGenerationSettings s = Box(200.0f, 100.0f);
    s.pivot = {0.0f, 0.0f};
    TextGenerator generator;
    const TextLayout& layout = generator.Populate("Hi", s);
    EXPECT_NEAR(layout.lines[0].left, 0.0f, 1e-4f);
    // A pivot of zero puts the origin at the box's bottom-left corner, so the first line's top
    // lies at the full height.
    EXPECT_NEAR(layout.lines[0].top, 100.0f, 1e-4f);
}

TEST(TextGenerator, PreferredSizeMeasuresTheUnwrappedText) {
    TextGenerator generator;
    TextGenerationSettings s = Box(0.0f);
    const float one = generator.GetPreferredWidth("Level", s);
    const float two = generator.GetPreferredWidth("Level Level", s);
    EXPECT_GT(one, 0.0f);
    EXPECT_GT(two, 2.0f * one);  // and a space
    // A newline still splits the text, and the widest line gives the result.
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("Level\nLv", s), one);
    // Preferred height counts the lines the box width wraps into.
    s.extents.x = one * 1.5f;
    const float oneLine = generator.GetPreferredHeight("Level", s);
    const float twoLines = generator.GetPreferredHeight("Level Level", s);
    // The second line adds one line height: 1.362 x 40 = 54.48 units.
    EXPECT_NEAR(twoLines - oneLine, (1.069f + 0.293f) * 40.0f, 0.5f);
}

TEST(TextGenerator, RichColourTagsColourTheirCharacters) {
    TextGenerationSettings s = Box(1000.0f);
    s.color = {1.0f, 1.0f, 1.0f, 0.5f};
    TextGenerator generator;
    const TextLayout& layout = generator.Populate("a<color=#ff0000>b</color>c<color=lime>d</color><x>", s);
    ASSERT_EQ(layout.quads.size(), 7u);  // a b c d < x >: an unknown tag is text
    // Colours are packed with alpha in the top byte, then blue, green and red. An alpha of 0.5 is
    // 127.5 of 255 and rounds to 0x80.
    EXPECT_EQ(layout.quads[0].color, 0x80ffffffu);
    EXPECT_EQ(layout.quads[1].color, 0x800000ffu);  // red, the text's alpha
    EXPECT_EQ(layout.quads[2].color, 0x80ffffffu);
    EXPECT_EQ(layout.quads[3].color, 0x8000ff00u);
    s.richText = false;
    // With rich text off the tags are drawn as typed: 1 + 12 + 1 + 8 = 22 characters.
    EXPECT_EQ(generator.Populate("a<color=#f00>b</color>", s).quads.size(), 22u);
}

TEST(TextGenerator, QuadsAreCornersInReadingOrderWithAtlasUvs) {
    TextGenerator generator;
    const TextLayout& layout = generator.Populate("Ab", Box(1000.0f));
    ASSERT_EQ(layout.quads.size(), 2u);
    for (const TextQuad& q : layout.quads) {
        EXPECT_EQ(q.corners[0].y, q.corners[1].y);  // top-left, top-right
        EXPECT_EQ(q.corners[2].y, q.corners[3].y);  // bottom-right, bottom-left
        EXPECT_GT(q.corners[0].y, q.corners[3].y);
        EXPECT_LT(q.corners[0].x, q.corners[1].x);
        EXPECT_EQ(q.corners[1].x, q.corners[2].x);
        EXPECT_LT(q.uvMin.x, q.uvMax.x);
        EXPECT_LT(q.uvMin.y, q.uvMax.y);
        EXPECT_LT(q.page, GlyphAtlas::I().PageCount());
    }
    EXPECT_LT(layout.quads[0].corners[0].x, layout.quads[1].corners[0].x);
}

TEST(TextGenerator, DamagedInputLaysOutWithoutCrashing) {
    TextGenerator generator;
    // Bytes that are never valid UTF-8, a sequence cut short, a bad colour, closing tags without
    // openers, an empty text and a lone zero character. The last is built by count because a
    // literal would end at the zero.
    for (std::string bad : {std::string("\xff\xfe"), std::string("ab\xe0\xa4"), std::string("<color=#zz>x"),
                            std::string("</color></b>x"), std::string(""), std::string(1, '\0')}) {
        const TextLayout& layout = generator.Populate(bad, Box(100.0f, 50.0f));
        EXPECT_EQ(layout.missingGlyphs, 0);
    }
}

TEST(GlyphAtlas, AFullPageStartsOverLargerWithANewGeneration) {
    GlyphAtlas& atlas = GlyphAtlas::I();
    atlas.SetPageSize(96, 1);
    TextGenerator generator;
    generator.Populate("ABCDEFGHIJ", Box(10000.0f, 0.0f, 30.0f));
    const std::uint32_t before = atlas.Generation();
    // These letters are all new to the atlas, so they need room that the small page no longer has.
    generator.Populate("KLMNOPQRSTUVW", Box(10000.0f, 0.0f, 30.0f));
    EXPECT_GT(atlas.Generation(), before);
    EXPECT_EQ(atlas.PageCount(), 1);
    // The page doubled from 96.
    EXPECT_EQ(atlas.PageSize(), 192);
    // The layout that triggered it was redone on the new pages.
    EXPECT_EQ(generator.Layout().atlasGeneration, atlas.Generation());
    // The atlas outlives this test, so the tiny page must not stay for tests that run later. The
    // checks above use EXPECT, which lets a failing run still reach this line.
    atlas.SetPageSize(2048, 1);
}

}  // namespace
}  // namespace Engine
