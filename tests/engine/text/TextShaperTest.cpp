/*
 * Checks how text becomes glyphs: which font face each script gets, how runs are ordered and
 * joined, and which fonts are opened along the way. Some tests call TextShaper directly, others go
 * through TextGenerator to see the laid-out quads as well. FontLibrary is one shared instance, so
 * tests that change its folder or region put them back at the end, and those that depend on which
 * faces are open start with Reset.
 */
#include <gtest/gtest.h>
#include <hb.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/AssetUtils.h"
#include "engine/io/IoTestFolder.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/NativeNames.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextShaper.h"

namespace Engine {
namespace {

TEST(TextShaper, EveryNativeLanguageNameLaysOutWithoutMissingGlyphs) {
    for (const auto& name : DrovakTest::kNativeNames) {
        TextGenerator generator;
        TextGenerationSettings settings;
        settings.language = std::string(name.code);
        const TextLayout& layout = generator.Populate(name.text, settings);
        EXPECT_EQ(layout.missingGlyphs, 0) << name.language;
        // A glyph's cluster is an index into the text left after markup is parsed. Glyph 0 is a
        // font's missing-glyph box. Whitespace is exempt, which matters for names with a space
        // such as "Norsk bokmal".
        for (const ShapedGlyph& glyph : generator.Shaped().glyphs)
            if (!TextShaper::IsWhitespace(generator.Shaped().rich.text[glyph.cluster])) {
                EXPECT_NE(glyph.glyph, 0u) << name.language;
            }
        EXPECT_FALSE(layout.quads.empty()) << name.language;
        EXPECT_EQ(layout.lines.size(), 1u) << name.language;
    }
}

// The face each script's first letter is drawn with.
TEST(TextShaper, FallbackPicksTheFacePerScript) {
    // The language is given only for the Japanese row; the others must find their face from the
    // characters alone. The last row starts from the Regular style, so the bold face can come only
    // from the tag.
    struct Case {
        const char* text;
        const char* language;
        const char* face;
    } cases[] = {
        {"Deutsch", "", "NotoSans-Regular"},       {"ελληνικά", "", "NotoSans-Regular"},
        {"русский", "", "NotoSans-Regular"},       {"tiếng", "", "NotoSans-Regular"},
        {"العربية", "", "NotoSansArabic-Regular"}, {"हिंदी", "", "NotoSansDevanagari-Regular"},
        {"ไทย", "", "NotoSansThai-Regular"},       {"日本語", "ja", "NotoSansCJK-Regular"},
        {"한국의", "", "NotoSansCJK-Regular"},     {"<b>Bold</b>", "", "NotoSans-Bold"},
    };
    for (const Case& c : cases) {
        TextShaper shaper;
        ShapedText shaped;
        shaper.Shape(c.text, true, FontStyle::Regular, c.language, shaped);
        // Stops here on an empty result, because front() on an empty vector is undefined.
        ASSERT_FALSE(shaped.glyphs.empty()) << c.text;
        EXPECT_EQ(shaped.glyphs.front().face->Name(), c.face) << c.text;
    }
}

TEST(TextShaper, MixedScriptsSplitIntoRunsWithTheirOwnFaces) {
    TextShaper shaper;
    ShapedText shaped;
    shaper.Shape("Level 5 — العربية हिंदी 中文", true, FontStyle::Regular, "", shaped);
    EXPECT_EQ(shaped.missingGlyphs, 0);
    std::set<std::string> faces;
    for (const ShapedGlyph& g : shaped.glyphs) faces.insert(g.face->Name());
    // The sets must match exactly, so the digit, the dash and the spaces may not bring in a fifth
    // face.
    EXPECT_EQ(faces, (std::set<std::string>{"NotoSans-Regular", "NotoSansArabic-Regular",
                                            "NotoSansDevanagari-Regular", "NotoSansCJK-Regular"}));
}

TEST(TextShaper, ArabicRunsRightToLeftWithJoinedForms) {
    TextShaper shaper;
    ShapedText word;
    shaper.Shape("العربية", true, FontStyle::Regular, "ar", word);
    ASSERT_EQ(word.runs.size(), 1u);
    // In the Unicode bidirectional algorithm odd levels run right to left and even ones left to
    // right.
    EXPECT_EQ(word.runs[0].level % 2, 1);
    EXPECT_TRUE(word.rightToLeftFirst);
    // Visual order: the first glyph drawn (leftmost) is the word's last letter.
    EXPECT_GT(word.glyphs.front().cluster, word.glyphs.back().cluster);

    // The same letters apart (each isolated) get other glyphs than inside the word.
    ShapedText isolated;
    // The spaces keep the letters from joining. They also take up indices, so ع is 0 and ب is 4
    // here, against 2 and 4 inside the word.
    shaper.Shape("ع ر ب", true, FontStyle::Regular, "ar", isolated);
    // Finds the glyph drawn for one character, or 0 when no glyph has that cluster. Two failed
    // lookups compare equal, so the checks below would fail on them.
    auto glyphOf = [](const ShapedText& t, int cluster) {
        for (const ShapedGlyph& g : t.glyphs)
            if (g.cluster == cluster) return g.glyph;
        return 0u;
    };
    EXPECT_NE(glyphOf(word, 2), glyphOf(isolated, 0));  // ع medial vs isolated
    EXPECT_NE(glyphOf(word, 4), glyphOf(isolated, 4));  // ب medial vs isolated
}

TEST(TextGenerator, ArabicWordIsPlacedRightToLeftInsideLatinText) {
    TextGenerator generator;
    TextGenerationSettings settings;
    settings.extents = {2000.0f, 200.0f};
    const TextLayout& layout = generator.Populate("ab عرب cd", settings);
    ASSERT_EQ(layout.lines.size(), 1u);
    // Latin reads left to right, the Arabic letters inside it right to left.
    std::vector<int> clusters;
    for (const TextQuad& q : layout.quads) clusters.push_back(q.cluster);
    // Indices count code points: a 0, b 1, space 2, the Arabic letters 3 to 5, space 6, c 7, d 8.
    // The Arabic letters come out as 5, 4, 3 and the spaces at 2 and 6 have no quad.
    EXPECT_EQ(clusters, (std::vector<int>{0, 1, 5, 4, 3, 7, 8}));
    // Left edges must advance from quad to quad; the one unit of slack allows for glyphs that
    // reach slightly over their neighbour.
    for (std::size_t i = 1; i < layout.quads.size(); ++i)
        EXPECT_GT(layout.quads[i].corners[0].x, layout.quads[i - 1].corners[0].x - 1.0f);
}

TEST(TextShaper, DevanagariFormsItsConjunctsAndMarks) {
    TextShaper shaper;
    ShapedText shaped;
    // क्ष is one conjunct: three code points, fewer glyphs, one cluster.
    shaper.Shape("क्ष", true, FontStyle::Regular, "hi", shaped);
    EXPECT_EQ(shaped.missingGlyphs, 0);
    EXPECT_LT(shaped.glyphs.size(), 3u);
    // There is one entry per code point, 1 where a cluster begins. Line breaking may cut only at a
    // 1, so this conjunct stays whole.
    EXPECT_EQ(shaped.clusterStart, (std::vector<std::uint8_t>{1, 0, 0}));
    // In हिंदी the i-matra is drawn before the consonant it follows.
    shaper.Shape("हिंदी", true, FontStyle::Regular, "hi", shaped);
    EXPECT_EQ(shaped.missingGlyphs, 0);
    // The vowel sign shares the cluster of its consonant, so the first glyph reports 0 even though
    // the sign is the second code point.
    EXPECT_EQ(shaped.glyphs.front().cluster, 0);
    // Copied out because the next Shape call reuses the same result object. If the consonant were
    // drawn first, this would equal the glyph of ह shaped alone.
    const std::uint32_t firstDrawn = shaped.glyphs.front().glyph;
    shaper.Shape("ह", true, FontStyle::Regular, "hi", shaped);
    EXPECT_NE(firstDrawn, shaped.glyphs.front().glyph);
}

TEST(FontLibrary, CjkFaceOpensOnlyWhenACjkCharacterIsLaidOut) {
    // Earlier tests may have opened CJK faces in the shared library, which would spoil the checks
    // below.
    FontLibrary::I().Reset();
    TextGenerator generator;
    TextGenerationSettings settings;
    generator.Populate("Hello Привет ελληνικά العربية हिंदी ไทย", settings);
    for (int r = 0; r < static_cast<int>(CjkRegion::Count); ++r)
        EXPECT_FALSE(FontLibrary::I().IsOpen(FontRole::Cjk, FontStyle::Regular, static_cast<CjkRegion>(r)));
    settings.language = "ja";
    generator.Populate("日本語", settings);
    EXPECT_TRUE(FontLibrary::I().IsOpen(FontRole::Cjk, FontStyle::Regular, CjkRegion::Japanese));
    // Opening the face for one region must leave the other regions closed.
    EXPECT_FALSE(FontLibrary::I().IsOpen(FontRole::Cjk, FontStyle::Regular, CjkRegion::Korean));
}

TEST(FontLibrary, RegionFollowsTheLanguageCode) {
    const FontLibrary& fonts = FontLibrary::I();
    EXPECT_EQ(fonts.RegionForLanguage("ja"), CjkRegion::Japanese);
    EXPECT_EQ(fonts.RegionForLanguage("ko-KR"), CjkRegion::Korean);
    EXPECT_EQ(fonts.RegionForLanguage("zh-TW"), CjkRegion::TraditionalChinese);
    // Here the script part, Hant, marks the text as traditional; for zh-TW above it is the
    // territory.
    EXPECT_EQ(fonts.RegionForLanguage("zh-Hant-HK"), CjkRegion::TraditionalChinese);
    EXPECT_EQ(fonts.RegionForLanguage("zh-CN"), CjkRegion::SimplifiedChinese);
}

TEST(FontLibrary, InterfaceLanguageDecidesHowHanIsWritten) {
    FontLibrary& fonts = FontLibrary::I();
    TextGenerator generator;
    // The settings name no language, so the library's default region decides the face. The test
    // counts on that being simplified Chinese at this point.
    generator.Populate("中文", TextGenerationSettings{});
    const FontFace* simplified = generator.Shaped().glyphs.front().face;
    fonts.SetInterfaceLanguage("zh-TW");
    // The generator is the same one as before, so a layout kept for the same text and settings
    // would still hold the old face.
    generator.Populate("中文", TextGenerationSettings{});  // same text: shaped again for the new region
    EXPECT_NE(generator.Shaped().glyphs.front().face, simplified);
    EXPECT_TRUE(fonts.IsOpen(FontRole::Cjk, FontStyle::Regular, CjkRegion::TraditionalChinese));
    fonts.SetInterfaceLanguage("en");  // a language without Han keeps the last region
    EXPECT_EQ(fonts.DefaultCjkRegion(), CjkRegion::TraditionalChinese);
    // Puts the shared region back for the tests that follow.
    fonts.SetCjkRegion(CjkRegion::SimplifiedChinese);
}

TEST(FontLibrary, MissingFontFolderGivesNoFaceAndNoCrash) {
    FontLibrary::I().Reset();
    FontLibrary::I().SetSystemFontDir("/nonexistent");
    TextGenerator generator;
    const TextLayout& layout = generator.Populate("abc", TextGenerationSettings{});
    EXPECT_TRUE(layout.quads.empty());
    // Restores the folder before the Reset, so later tests look their fonts up again in the real
    // place.
    FontLibrary::I().SetSystemFontDir("/usr/share/fonts");
    FontLibrary::I().Reset();
}

TEST(FontLibrary, FontsComeFromTheAssetPackageWhenItHasThem) {
    namespace fs = std::filesystem;
    // Declared first so that it outlives the package opened inside it, which is closed before the
    // test returns.
    const EngineTests::IoTestFolder temp;
    const fs::path dir = temp.Path();
    // copy_file does not create missing folders, so Fonts has to exist first.
    fs::create_directories(dir / "Fonts");
    fs::copy_file("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", dir / "Fonts/NotoSans-Regular.ttf");
    // The unnamed stream is closed at the end of this statement, so the manifest is complete on
    // disk before the package is opened.
    std::ofstream(dir / "manifest.json")
        << R"({"assets": {"Fonts_NotoSans-Regular": {"type": "font", "file": "Fonts/NotoSans-Regular.ttf"}}})";
    ASSERT_TRUE(AssetUtils::OpenDefaultPackage(dir.string()));
    FontLibrary::I().Reset();
    // With no system fonts to fall back on, the four quads of "Play" can come only from the
    // package's font.
    FontLibrary::I().SetSystemFontDir("/nonexistent");
    TextGenerator generator;
    const TextLayout& layout = generator.Populate("Play", TextGenerationSettings{});
    EXPECT_EQ(layout.quads.size(), 4u);
    EXPECT_EQ(layout.missingGlyphs, 0);
    // Closes the package before the Reset, so that later lookups go to the system fonts again.
    AssetUtils::CloseDefaultPackage();
    FontLibrary::I().SetSystemFontDir("/usr/share/fonts");
    FontLibrary::I().Reset();
}

}  // namespace
}  // namespace Engine
