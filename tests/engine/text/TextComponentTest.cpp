/*
 * Checks the Text component from the string and rectangle it is given to the mesh it hands to
 * drawing. Each test makes a labelled object in a fresh scene, changes the text, colour, size or
 * glyph atlas, and then asks for the mesh or layout again. MeshVersion is how the tests see that a
 * rebuild took place.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Text.h"

namespace Engine {
namespace {

class TextComponent : public ::testing::Test {
  protected:
    Text* MakeText(const std::string& s, glm::vec2 size = {400.0f, 100.0f}) {
        Object* o = Object::Create("Label");
        o->Rect().SetSize(size);
        Text* text = o->AddComponent<Text>();
        text->SetFontSize(40.0f);
        text->SetText(s);
        return text;
    }
    // The test framework builds a new fixture for each test, so no objects carry over from one
    // test to the next.
    Scene scene;
};

TEST_F(TextComponent, EveryGlyphIsAQuadOfFourCornersInTheRendererOrder) {
    Text* text = MakeText("Hi");
    const auto& v = text->Mesh().Vertices();
    // Two glyphs of four corners each; the corner reads below rely on this count.
    ASSERT_EQ(v.size(), 8u);
    for (std::size_t q = 0; q < v.size(); q += 4) {
        const auto &tl = v[q], &tr = v[q + 1], &br = v[q + 2], &bl = v[q + 3];
        EXPECT_EQ(tl.position.y, tr.position.y);
        EXPECT_EQ(br.position.y, bl.position.y);
        EXPECT_GT(tl.position.y, bl.position.y);
        EXPECT_EQ(tl.position.x, bl.position.x);
        EXPECT_EQ(tr.position.x, br.position.x);
        EXPECT_LT(tl.position.x, tr.position.x);
        // uvs follow the same corners: top-left has the smallest u and v of the glyph's cell.
        EXPECT_LT(tl.uv.x, tr.uv.x);
        // The v coordinate grows downwards in the atlas while position.y grows upwards, hence the
        // opposite comparisons.
        EXPECT_LT(tl.uv.y, bl.uv.y);
        EXPECT_EQ(tr.uv, glm::vec2(br.uv.x, tr.uv.y));
    }
    EXPECT_LT(v[0].position.x, v[4].position.x);
}

TEST_F(TextComponent, ChangesReLayOutAndColourComesFromTheGraphic) {
    Text* text = MakeText("One");
    const std::uint32_t version = text->MeshVersion();
    text->Mesh();
    text->SetText("One two");
    // Six letters give six quads; the space between the words gets none.
    EXPECT_EQ(text->Mesh().QuadCount(), 6);
    EXPECT_GT(text->MeshVersion(), version);
    text->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    // The tolerance is one step of an 8-bit channel: 0.5 kept as 128 of 255 reads back as about
    // 0.502.
    EXPECT_NEAR(text->Mesh().Vertices()[0].color.a, 0.5f, 1.0f / 255.0f);
    EXPECT_EQ(text->Mesh().Vertices()[0].color.g, 0.0f);
    // The rectangle's size is the wrapping width.
    text->GetObject().Rect().SetSize({90.0f, 200.0f});
    EXPECT_EQ(text->Layout().lines.size(), 2u);
}

TEST_F(TextComponent, BestFitAndPreferredSize) {
    Text* text = MakeText("Collect your reward", {200.0f, 60.0f});
    // Makes sure the text really is too wide at size 40, otherwise best fit would have nothing to
    // shrink.
    EXPECT_GT(text->PreferredWidth(), 200.0f);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8.0f);
    EXPECT_LT(text->Layout().fontSize, 40.0f);
    EXPECT_TRUE(text->Layout().fits);
    // A short text needs no shrinking.
    text->SetText("Go");
    EXPECT_EQ(text->Layout().fontSize, 40.0f);
}

TEST_F(TextComponent, StaleAtlasQuadsAreRebuiltBeforeDrawing) {
    Text* text = MakeText("Ab");
    // Builds quads against the current atlas first, so that clearing it leaves them stale.
    text->Mesh();
    const std::uint32_t version = text->MeshVersion();
    GlyphAtlas::I().Clear();
    scene.Step();  // late update sees the new atlas generation
    EXPECT_GT(text->MeshVersion(), version);
    EXPECT_EQ(text->Layout().atlasGeneration, GlyphAtlas::I().Generation());
}

TEST_F(TextComponent, CopiesKeepTheTextAndItsSettings) {
    Text* text = MakeText("Copy me");
    text->SetAlignment(TextAnchor::LowerRight);
    Object* copy = Object::Instantiate(text->GetObject());
    Text* other = copy->GetComponent<Text>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetText(), "Copy me");
    EXPECT_EQ(other->Alignment(), TextAnchor::LowerRight);
    EXPECT_EQ(other->Mesh().QuadCount(), text->Mesh().QuadCount());
}

}  // namespace
}  // namespace Engine
