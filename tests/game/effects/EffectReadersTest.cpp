/*
 * Builds a small popup from a JSON template and checks that the component fields hold what the
 * template says. The three sets of readers are registered first, then the template is parsed and
 * instantiated, and the resulting tree is inspected. Plain values, colours, curves, clip names and
 * links to other objects are covered, and at the end the text's mesh is built with its effects
 * attached.
 */
#include "engine/template/EngineComponentReaders.h"
#include "engine/template/Template.h"
#include "engine/text/Text.h"
#include "engine/text/TextComponentReader.h"
#include "game/effects/EffectTestSupport.h"
#include "ui/effects/ButtonSound.h"
#include "ui/effects/Curved.h"
#include "ui/effects/EffectComponentReaders.h"
#include "ui/effects/EmotionAnime.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/ShowText.h"
#include "ui/effects/Text2DOutline.h"
#include "ui/effects/UnderLine.h"

namespace {

using DrovakTest::EffectTest;
using namespace Tarnwick::TextEffect;

TEST_F(EffectTest, TemplatesSetTheEffectsFields) {
    Engine::RegisterEngineComponents();
    Engine::TextComponentReader::Register();
    Tarnwick::EffectComponentReaders::Register();
    // ordered_json keeps keys as written, so Text stays ahead of the effects on Title; the default
    // nlohmann::json would sort them and put Curved first.
    const auto root = nlohmann::ordered_json::parse(R"({
      "name": "Popup",
      "components": {"EmotionAnime": {"eyeLeft": "Eye", "browRight": "Eye"}},
      "children": [
        {"name": "Title", "rect": {"size": [400, 80]},
         "components": {
           "Text": {"text": "Rate us", "fontSize": 48, "alignment": "MiddleCenter", "bestFit": true,
                    "minSize": 20, "fontStyle": "Bold", "color": "#ffcc00"},
           "Gradient": {"topColor": "#ff0000", "bottomColor": [0, 0, 1, 1]},
           "Curved": {"curveForText": [{"time": 0, "value": 0}, {"time": 1, "value": 30}], "curveMultiplier": 0.5},
           "ShowText": {"p": 0.25},
           "Text2DOutline": {"outlineWidth": 3, "outlineColor": "#000000", "bUseShadow": true,
                             "shadowOutlineOffset": [2, -3], "textGradient": ["#ffffff", "#888888"]},
           "UnderLine": {"rectLine": "Title/Line"}
         },
         "children": [{"name": "Line", "rect": {"size": [10, 4]}}]},
        {"name": "Eye"},
        {"name": "Play", "components": {"Button": {}, "ButtonSound": {"eAudioClip": "sfx_reward_1"},
                                        "ButtonClickAnim": {}}}
      ]})");
    Engine::Template popupTemplate("UI_Test", root);
    Engine::Object* popup = popupTemplate.Instantiate();
    Engine::Object* title = popup->Find("Title");
    // The assertion ends the test here, since a null title would be dereferenced just below.
    ASSERT_NE(title, nullptr);
    auto* text = title->GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Rate us");
    EXPECT_EQ(text->FontSize(), 48.0f);
    EXPECT_EQ(text->GetFontStyle(), Engine::FontStyle::Bold);
    EXPECT_TRUE(text->ResizeTextForBestFit());
    EXPECT_EQ(text->Alignment(), Engine::TextAnchor::MiddleCenter);
    // The hex form gives no alpha and must read as opaque; the other colour is given as four
    // numbers.
    EXPECT_EQ(title->GetComponent<Gradient>()->topColor, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(title->GetComponent<Gradient>()->bottomColor, Engine::Color(0, 0, 1, 1));
    // The curve keeps its raw 30: the multiplier of 0.5 is a separate field and is not folded into
    // the keys.
    EXPECT_FLOAT_EQ(title->GetComponent<Curved>()->curveForText.Evaluate(1.0f), 30.0f);
    EXPECT_FLOAT_EQ(title->GetComponent<ShowText>()->P(), 0.25f);
    auto* outline = title->GetComponent<Text2DOutline>();
    EXPECT_EQ(outline->outlineWidth, 3.0f);
    EXPECT_TRUE(outline->bUseShadow);
    EXPECT_EQ(outline->shadowOutlineOffset, glm::vec2(2, -3));
    EXPECT_EQ(outline->textGradient.Evaluate(1.0f), Engine::Colors::FromHex(0x888888ff));
    // The template names no material, so this shader must have come with the outline component.
    EXPECT_EQ(text->GetMaterial()->shader, "TextEffect/Text2DOutline");
    // The path starts at the popup's root, not at the object holding the component, hence
    // "Title/Line".
    EXPECT_EQ(title->GetComponent<UnderLine>()->rectLine.Get(), title->Find("Line"));
    EXPECT_EQ(popup->Find("Play")->GetComponent<Tarnwick::ButtonSound>()->eAudioClip, 7);
    auto* face = popup->GetComponent<Tarnwick::UI::UIComponents::EmotionAnime>();
    // The face sits on the root and names a child, so the link can hold only if it is resolved
    // once that child exists.
    EXPECT_EQ(face->eyeLeft.Get(), popup->Find("Eye"));
    EXPECT_EQ(face->browRight.Get(), popup->Find("Eye"));
    // The whole stack of effects runs on the real text: shadow and text copies, a quarter shown.
    const auto& vertices = text->Mesh().Vertices();
    // Four vertices a quad, times two copies, makes 8. Zero would pass this too, so the next check
    // rules out an empty mesh.
    EXPECT_EQ(vertices.size() % 8, 0u);
    EXPECT_FALSE(vertices.empty());
}

}  // namespace
