/*
 * Adds the gallery's lettering to a tree that already holds the panels: a title, a caption, a
 * button label, the two texts of the input field and a grid of language names. One helper makes a
 * plain centred label; two others attach mesh modifiers that outline or bend it. Parents are found
 * by path, so the names must match those the screen builder gave. Without the engine's text
 * header, Build compiles to an empty function and the rest of the gallery works without labels.
 */
#include "app/gallery/GalleryText.h"

#if __has_include("engine/text/Text.h")

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/TextOutlineMesh.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Text.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Material.h"

namespace Drovak {
namespace {

using Engine::Object;
using Engine::Text;
namespace Colors = Engine::Colors;

// The order here is the order of the cells in the grid. The length is repeated in the loop that
// makes the labels, so a new name means changing both numbers.
const char* const kLanguageNames[39] = {
    "English",       "Français",   "Deutsch",    "Português",    "Español",   "Italiano",
    "Magyar",        "Nederlands", "Polski",     "čeština",      "Svenska",   "româna",
    "Dansk",         "Suomi",      "Indonesia",  "Norsk bokmal", "български", "hrvatski",
    "eesti",         "ελληνικά",   "Íslenska",   "latviešu",     "Lietuvių",  "Lëtzebuergesch",
    "русский",       "српски",     "Slovenčina", "Slovenščina ", "Türkçe",    "Український",
    "العربية",       "中文简体",   "中文繁体",   "हिंदी",         "日本語",    "한국의",
    "Bahasa Melayu", "ไทย",        "tiếng việt",
};

// The text is centred in the given box, and raycasts are off so that a tap on a label reaches the
// button or field beneath it.
Text* Label(const std::string& name, Object* parent, glm::vec2 center, glm::vec2 size,
            const std::string& text, float fontSize, const Engine::Color& color) {
    Object* o = Object::Create(name, parent);
    o->Rect().SetAnchoredPosition(center);
    o->Rect().SetSizeDelta(size);
    auto* label = o->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// Outline through the outline shader: the mesh step grows every glyph and tells the shader its width.
void Outline(Text& text, const Engine::Color& color, float width, bool shadow) {
    // A material per text, because colour and width differ from one call to the next.
    auto material = std::make_shared<Engine::Material>("TextEffect/Text2DOutline");
    material->SetColor("_OutlineColor", color);
    material->SetFloat("_OutlineWidth", width);
    material->SetColor("_ShadowOutlineColor", Engine::Colors::FromHex(0x0b0d2680));
    // The shadow values are set even when no shadow is wanted; the enabled flag in the mesh step
    // below decides whether there is one.
    material->SetFloat("_ShadowOutlineWidth", width);
    text.SetMaterial(material);
    // Width and shadow are captured by value, since the modifier is kept by the text and runs
    // after this function has returned. The width must be the one given to the material, or the
    // grown glyphs and the shader disagree.
    text.AddMeshModifier([width, shadow](Engine::Graphic& graphic, Engine::UIMesh& mesh) {
        const Engine::Texture* page = graphic.MainTexture();
        // The outline step needs the size of the glyph page; with no texture yet, 1 x 1 takes its
        // place.
        const glm::vec2 atlas =
            page ? glm::vec2(static_cast<float>(Engine::GlyphAtlas::I().PageSize())) : glm::vec2(1.0f);
        Engine::TextOutlineMesh::Shadow s;
        s.enabled = shadow;
        s.color = Engine::Colors::FromHex(0x0b0d2680);
        s.offset = {0.0f, -6.0f};
        s.width = width;
        s.alphaStand = true;
        Engine::TextOutlineMesh::Process(mesh, atlas, width, s);
    });
}

// Bend a line of text along an arc: y rises towards the middle.
void Curve(Text& text, float height) {
    text.AddMeshModifier([height](Engine::Graphic& graphic, Engine::UIMesh& mesh) {
        const Engine::Rect r = graphic.GetObject().Rect().GetRect();
        for (auto& v : mesh.Vertices()) {
            // t runs from 0 at the left edge of the text's box to 1 at the right. A box without
            // width divides by 1 instead of 0.
            const float t = (v.position.x - r.x) / (r.width > 0 ? r.width : 1.0f);
            // Half a sine wave: no lift at the edges, the full height in the middle. With height
            // 26, a vertex a quarter of the way along rises 26 * 0.707 = 18.4. The arc spans the
            // box and not the text, so short text in a wide box bends less.
            v.position.y += height * std::sin(t * 3.14159265f);
        }
    });
}

}  // namespace

void GalleryText::Build(Object* root) {
    Text* title = Label("Title", root, {0, 860}, {1000, 130}, "Drovak Gallery", 92, Colors::White);
    Outline(*title, Engine::Colors::FromHex(0x6a4cffff), 7.0f, true);

    Text* caption = Label("Curved", root->Find("Reward"), {0, 160}, {360, 80}, "Well done!", 50,
                          Engine::Colors::FromHex(0xfff1a8ff));
    Curve(*caption, 26.0f);
    Outline(*caption, Engine::Colors::FromHex(0xc0392bff), 4.0f, false);

    // The button's click handler finds this label by the path "Panel/Button/ButtonLabel" to change
    // its words, so the name must stay.
    Label("ButtonLabel", root->Find("Panel/Button"), {0, 6}, {360, 90}, "Play", 54, Colors::White);

    // The text field shows what is typed, and a grey hint while it is empty.
    if (Object* fieldObject = root->Find("Panel/NameField")) {
        Text* typed =
            Label("Text", fieldObject, {0, 4}, {400, 80}, "", 44, Engine::Colors::FromHex(0x2b2f63ff));
        // Same place, size and font size as the typed text, so the first letter appears where the
        // hint was.
        Text* hint = Label("Placeholder", fieldObject, {0, 4}, {400, 80}, "Your name", 44,
                           Engine::Colors::FromHex(0x8a90b8ff));
        auto* field = fieldObject->GetComponent<Engine::InputField>();
        // The field takes the text as a component but the hint as a whole object.
        field->textComponent = Engine::Ref<Engine::Component>(typed);
        field->placeholder = Engine::Ref<Engine::Object>(&hint->GetObject());
    }

    // Every interface language by its own name, four columns.
    Object* names = Object::Create("Languages", root);
    names->Rect().SetAnchoredPosition({0, -690});
    names->Rect().SetSizeDelta({1040, 440});
    auto* back = names->AddComponent<Engine::Image>();
    back->SetColor(Engine::Colors::FromHex(0x0d1030a0));
    back->SetRaycastTarget(false);
    // A grid layout places them: four columns of 250 x 42 from the top-left.
    auto* grid = names->AddComponent<Engine::GridLayoutGroup>();
    // Four cells and three gaps take 4 * 250 + 3 * 10 = 1030 of the 1040 units of width. The 39
    // names make ten rows, the last with three.
    grid->cellSize = {250.0f, 42.0f};
    grid->spacing = {10.0f, 0.0f};
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->SetPadding({5.0f, 5.0f, 11.0f, 11.0f});
    // Zero positions will do here, as the grid sets the real ones.
    for (int i = 0; i < 39; ++i)
        Label("Language" + std::to_string(i), names, {0, 0}, {250, 42}, kLanguageNames[i], 30,
              Engine::Colors::FromHex(0xe8ecffff));
}

}  // namespace Drovak

#else

namespace Drovak {
// Built before the text element exists: the gallery shows no text.
void GalleryText::Build(Engine::Object*) {}
}  // namespace Drovak

#endif
