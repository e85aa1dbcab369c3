#include <cmath>

#include "engine/text/GlyphAtlas.h"
#include "game/effects/EffectTestSupport.h"
#include "ui/effects/Curved.h"
#include "ui/effects/Detail.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/ShowText.h"
#include "ui/effects/Text2DOutline.h"

namespace {

using namespace Tarnwick::TextEffect;
using DrovakTest::EffectTest;
using DrovakTest::QuadGraphic;

// Two lines of two glyphs, the second line lower and starting left again; one glyph is taller.
const std::vector<QuadGraphic::Box> kTwoLines = {
    {-90, 40, -60, 10},
    {-50, 50, -20, 10},  // line 1: top 50, bottom 10
    {-90, -10, -60, -40},
    {-50, -10, -20, -45},  // line 2: top -10, bottom -45
};

TEST(BaseMeshEffect, QuadsStartANewLineWhenTheyStepBackLeft) {
    struct Case {
        std::vector<float> lefts;
        std::vector<std::pair<int, int>> lines;
    } cases[] = {
        {{}, {}},
        {{0}, {{0, 1}}},
        {{0, 10, 20}, {{0, 3}}},
        {{0, 10, 0, 10}, {{0, 2}, {2, 4}}},
        {{0, 10, 5, 20, -3}, {{0, 2}, {2, 4}, {4, 5}}},
        {{0, 0}, {{0, 2}}},  // level with the previous quad: same line
    };
    for (const Case& c : cases) {
        std::vector<Engine::UIVertex> vertices;
        for (float left : c.lefts)
            for (int k = 0; k < 4; ++k) {
                Engine::UIVertex v;
                v.position.x = left + (k == 1 || k == 2 ? 5.0f : 0.0f);
                vertices.push_back(v);
            }
        EXPECT_EQ(BaseMeshEffect::Lines(vertices), c.lines);
    }
}

TEST_F(EffectTest, GradientShadesEachLineFromItsBottomToItsTop) {
    Engine::Object* label = MakeQuads(kTwoLines);
    auto* gradient = label->AddComponent<Gradient>();
    gradient->topColor = {1.0f, 0.0f, 0.0f, 1.0f};
    gradient->bottomColor = {0.0f, 0.0f, 1.0f, 1.0f};
    gradient->SetDirty();
    const auto& v = Vertices(label);
    ASSERT_EQ(v.size(), 16u);
    auto red = [](const Engine::UIVertex& x) { return static_cast<int>(std::lround(x.color.r * 255.0f)); };
    // Line 1 runs from y 10 to 50: the tall glyph's top is fully top colour, its bottom fully bottom.
    EXPECT_EQ(red(v[4]), 255);
    EXPECT_EQ(red(v[6]), 0);
    EXPECT_EQ(v[6].color.b, 1.0f);
    // The short glyph's top at 40 is three quarters up: 255 * 0.75 = 191.25, cut to 191.
    EXPECT_EQ(red(v[0]), 191);
    // Line 2 has its own extent (-45 to -10), whatever line 1 did.
    EXPECT_EQ(red(v[8]), 255);
    EXPECT_EQ(red(v[14]), 0);
    EXPECT_EQ(red(v[10]), static_cast<int>(255.0f * 5.0f / 35.0f));
}

TEST_F(EffectTest, DetailWritesPlaceInLineToTheSecondChannel) {
    Engine::Object* label = MakeQuads(kTwoLines);
    label->AddComponent<Detail>();
    const auto& v = Vertices(label);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const int corner = static_cast<int>(i % 4);
        EXPECT_EQ(v[i].uv1.x, corner == 1 || corner == 2 ? 1.0f : 0.0f) << i;
        EXPECT_EQ(v[i].uv1.z, 0.0f);
        EXPECT_EQ(v[i].uv1.w, 0.0f);
    }
    EXPECT_FLOAT_EQ(v[4].uv1.y, 1.0f);  // line 1's highest top
    EXPECT_FLOAT_EQ(v[0].uv1.y, 0.75f);
    EXPECT_FLOAT_EQ(v[2].uv1.y, 0.0f);
    EXPECT_FLOAT_EQ(v[11].uv1.y, 1.0f / 7.0f);  // line 2: -40 within -45..-10
    // Positions, colours and main uvs stay.
    EXPECT_EQ(v[5].position, glm::vec3(-20.0f, 50.0f, 0.0f));
    EXPECT_EQ(v[5].uv, glm::vec2(0.2f, 0.0f));
}

TEST_F(EffectTest, ShowTextRevealsTheFirstQuadsOfTheText) {
    std::vector<QuadGraphic::Box> ten;
    for (int i = 0; i < 10; ++i) ten.push_back({i * 10.0f, 10.0f, i * 10.0f + 8.0f, 0.0f});
    Engine::Object* label = MakeQuads(ten);
    auto* show = label->AddComponent<ShowText>();
    struct Case {
        float p;
        float stored;
        int visible;
    } cases[] = {{1.0f, 1.0f, 10},  {0.5f, 0.5f, 5},  {0.0f, 0.0f, 0},  {0.55f, 0.55f, 5},
                 {0.99f, 0.99f, 9}, {-1.0f, 0.0f, 0}, {3.0f, 1.0f, 10}, {NAN, 0.0f, 0}};
    for (const Case& c : cases) {
        show->SetP(c.p);
        EXPECT_FLOAT_EQ(show->P(), c.stored);
        const auto& v = Vertices(label);
        int visible = 0;
        for (std::size_t q = 0; q < 10; ++q) {
            const bool shown = v[q * 4].color.a > 0.0f;
            for (int k = 0; k < 4; ++k) EXPECT_EQ(v[q * 4 + k].color.a > 0.0f, shown);
            if (shown) {
                EXPECT_EQ(static_cast<int>(q), visible);  // a prefix
            }
            visible += shown ? 1 : 0;
        }
        EXPECT_EQ(visible, c.visible) << c.p;
    }
    // Hidden quads get the fully transparent colour.
    show->SetP(0.0f);
    EXPECT_EQ(Vertices(label)[0].color, Engine::Colors::Clear);
}

TEST_F(EffectTest, CurvedRaisesVerticesByTheCurveAcrossTheRectangle) {
    // The rectangle is 200 wide with its pivot in the middle: x -100 is the left edge, 100 the right.
    Engine::Object* label = MakeQuads({{-100, 10, 0, 0}, {50, 10, 100, 0}});
    auto* curved = label->AddComponent<Curved>();  // default curve: 0 at the left edge to 10 at the right
    auto v = Vertices(label);
    EXPECT_FLOAT_EQ(v[0].position.y, 10.0f);  // left edge, top
    EXPECT_FLOAT_EQ(v[1].position.y, 15.0f);  // middle
    EXPECT_FLOAT_EQ(v[2].position.y, 5.0f);   // middle, bottom
    EXPECT_FLOAT_EQ(v[5].position.y, 20.0f);  // right edge
    EXPECT_FLOAT_EQ(v[4].position.y, 17.5f);  // three quarters across
    EXPECT_FLOAT_EQ(v[4].position.x, 50.0f);  // x stays
    curved->curveMultiplier = -2.0f;
    curved->SetDirty();
    v = Vertices(label);
    EXPECT_FLOAT_EQ(v[5].position.y, -10.0f);
    // A pivot at the left edge moves where 0 falls.
    label->Rect().SetPivot({0.0f, 0.5f});
    curved->curveMultiplier = 1.0f;
    curved->SetDirty();
    v = Vertices(label);
    EXPECT_FLOAT_EQ(v[0].position.y, 10.0f);  // before the curve's first key it holds 0
    EXPECT_FLOAT_EQ(v[5].position.y, 15.0f);  // x 100 is now half way
}

TEST_F(EffectTest, EffectsDoNothingWhileDisabled) {
    Engine::Object* label = MakeQuads(kTwoLines);
    const auto before = Vertices(label);
    auto* gradient = label->AddComponent<Gradient>();
    auto* curved = label->AddComponent<Curved>();
    gradient->SetEnabled(false);
    curved->SetEnabled(false);
    const auto& after = Vertices(label);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].position, before[i].position);
        EXPECT_EQ(after[i].color, before[i].color);
    }
    // And on an empty text.
    label->GetComponent<QuadGraphic>()->SetBoxes({});
    gradient->SetEnabled(true);
    EXPECT_TRUE(Vertices(label).empty());
}

TEST_F(EffectTest, OutlineGrowsGlyphsAndPutsTheShadowCopyBehind) {
    Engine::Object* label = MakeQuads({{0, 30, 20, 0}});
    label->GetComponent<Engine::Graphic>()->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    auto* outline = label->AddComponent<Text2DOutline>();
    outline->outlineWidth = 2.0f;
    outline->outlineColor = {0.0f, 0.0f, 0.0f, 1.0f};
    outline->Refresh();
    // The text's material now names the outline shader, with the parameters written.
    const auto& material = label->GetComponent<Engine::Graphic>()->GetMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader, "TextEffect/Text2DOutline");
    EXPECT_EQ(material->GetFloat("_OutlineWidth"), 2.0f);
    EXPECT_EQ(material->GetColor(Engine::Material::PropertyToId("_OutlineColor")), outline->outlineColor);

    const float page = static_cast<float>(Engine::GlyphAtlas::I().PageSize());
    auto v = Vertices(label);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(glm::vec2(v[0].position), glm::vec2(-2.0f, 32.0f));
    EXPECT_EQ(glm::vec2(v[2].position), glm::vec2(22.0f, -2.0f));
    // The glyph rectangle stays in uv1; the ring width in texels is the width over units per texel.
    EXPECT_EQ(v[0].uv1, glm::vec4(0.0f, 0.0f, 0.1f, 0.1f));
    const float texels = 2.0f * (0.1f * page / 20.0f);
    EXPECT_NEAR(v[0].uv2.x, texels, 1e-3f);
    EXPECT_EQ(v[0].uv2.y, 0.0f);
    EXPECT_NEAR(v[0].uv.x, -texels / page, 1e-6f);  // uvs grow with the quad, so the glyph stays put

    outline->bUseShadow = true;
    outline->bShadowAlphaStand = true;
    outline->shadowOutlineColor = {0.2f, 0.2f, 0.2f, 0.8f};
    outline->shadowOutlineOffset = {3.0f, -4.0f};
    outline->shadowOutlineWidth = 1.0f;
    outline->Refresh();
    v = Vertices(label);
    ASSERT_EQ(v.size(), 8u);
    // Shadow first: offset, its own width, the shadow colour with alpha 0.8 x the text's 0.5.
    EXPECT_EQ(glm::vec2(v[0].position), glm::vec2(-1.0f + 3.0f, 31.0f - 4.0f));
    EXPECT_EQ(v[0].uv2.y, 1.0f);
    EXPECT_FLOAT_EQ(v[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(v[0].color.r, 0.2f);
    // Then the text itself, untouched by the shadow.
    EXPECT_EQ(glm::vec2(v[4].position), glm::vec2(-2.0f, 32.0f));
    EXPECT_EQ(v[4].uv2.y, 0.0f);
    EXPECT_FLOAT_EQ(v[4].color.a, 0.5f);
    // Without alpha stand the shadow keeps its own alpha.
    outline->bShadowAlphaStand = false;
    outline->Refresh();
    EXPECT_FLOAT_EQ(Vertices(label)[0].color.a, 0.8f);
}

TEST_F(EffectTest, OutlinedTextsSharingAMaterialKeepTheirOwnWidths) {
    auto shared = std::make_shared<Engine::Material>("TextEffect/Text2DOutline");
    Engine::Object* a = MakeQuads({{0, 30, 20, 0}});
    Engine::Object* b = MakeQuads({{0, 30, 20, 0}});
    a->GetComponent<Engine::Graphic>()->SetMaterial(shared);
    b->GetComponent<Engine::Graphic>()->SetMaterial(shared);
    auto* outlineA = a->AddComponent<Text2DOutline>();
    auto* outlineB = b->AddComponent<Text2DOutline>();
    outlineA->outlineWidth = 2.0f;
    outlineB->outlineWidth = 5.0f;
    outlineA->Refresh();
    outlineB->Refresh();
    EXPECT_EQ(a->GetComponent<Engine::Graphic>()->GetMaterial()->GetFloat("_OutlineWidth"), 2.0f);
    EXPECT_EQ(b->GetComponent<Engine::Graphic>()->GetMaterial()->GetFloat("_OutlineWidth"), 5.0f);
    EXPECT_FALSE(shared->HasFloat(Engine::Material::PropertyToId("_OutlineWidth")));
}

TEST_F(EffectTest, OutlineGradientsShadeTopToBottom) {
    Engine::Object* label = MakeQuads({{0, 30, 20, 0}});
    auto* outline = label->AddComponent<Text2DOutline>();
    outline->bUseTextGradient = true;
    outline->textGradient = Engine::Gradient::Between({1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    outline->Refresh();
    const auto& v = Vertices(label);
    EXPECT_FLOAT_EQ(v[0].color.r, 1.0f);  // top
    EXPECT_FLOAT_EQ(v[3].color.b, 1.0f);  // bottom
    EXPECT_FLOAT_EQ(v[3].color.r, 0.0f);
}

}  // namespace
