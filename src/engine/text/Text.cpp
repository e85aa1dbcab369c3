/*
 * Connects the layout generator to the UI graphic: setters store a value and mark the vertices
 * dirty, and PopulateMesh later lays out the string and writes four vertices per glyph quad.
 * PopulateMesh also records the screen scale, atlas generation and font generation it built with,
 * and LateUpdate compares these with the present ones to decide on a rebuild. Layout and
 * CaretSpotAt go through Mesh first, because the generator returns whatever its last Populate
 * produced.
 */
#include "engine/text/Text.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {
namespace {

Color Unpack(std::uint32_t rgba) {
    return {static_cast<float>(rgba & 0xffu) / 255.0f, static_cast<float>((rgba >> 8) & 0xffu) / 255.0f,
            static_cast<float>((rgba >> 16) & 0xffu) / 255.0f,
            static_cast<float>((rgba >> 24) & 0xffu) / 255.0f};
}

// Glyphs are rasterised for the pixels they will cover on screen.
float ScreenPixelsPerUnit() {
    // The clamp bounds the raster size on very small or large windows. LateUpdate compares this
    // same clamped value, so scale changes beyond the limits cause no rebuild.
    return std::clamp(Renderer::I().Fit().Scale(), 0.25f, 4.0f);
}

}  // namespace

// Only the string and settings are copied. The generator and the recorded build state start fresh,
// and a recorded scale of 0 can't equal the clamped minimum of 0.25, so an unbuilt copy is marked
// dirty in its first LateUpdate.
Text::Text(const Text& other)
    : Graphic(other), TextDisplay(other), text_(other.text_), settings_(other.settings_) {}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
}

// Setting an equal value returns early, so code may call these setters repeatedly without causing
// a new layout.
#define ENGINE_TEXT_SETTER(Name, field, Type) \
    void Text::Name(Type value) {             \
        if (settings_.field == value) return; \
        settings_.field = std::move(value);   \
        SetVerticesDirty();                   \
    }
ENGINE_TEXT_SETTER(SetFontSize, fontSize, float)
ENGINE_TEXT_SETTER(SetFontStyle, fontStyle, FontStyle)
ENGINE_TEXT_SETTER(SetAlignment, alignment, TextAnchor)
ENGINE_TEXT_SETTER(SetAlignmentFollowsParagraph, alignmentFollowsParagraph, bool)
ENGINE_TEXT_SETTER(SetLineSpacing, lineSpacing, float)
ENGINE_TEXT_SETTER(SetRichText, richText, bool)
ENGINE_TEXT_SETTER(SetHorizontalOverflow, horizontalOverflow, HorizontalWrapMode)
ENGINE_TEXT_SETTER(SetVerticalOverflow, verticalOverflow, VerticalWrapMode)
ENGINE_TEXT_SETTER(SetResizeTextForBestFit, resizeTextForBestFit, bool)
ENGINE_TEXT_SETTER(SetResizeTextMinSize, resizeTextMinSize, float)
ENGINE_TEXT_SETTER(SetResizeTextMaxSize, resizeTextMaxSize, float)
ENGINE_TEXT_SETTER(SetLanguage, language, std::string)
#undef ENGINE_TEXT_SETTER

TextGenerationSettings Text::CurrentSettings() const {
    // Box, pivot, colour and scale are taken from the live object at each call, so whatever
    // settings_ holds in those fields has no effect on layout.
    TextGenerationSettings s = settings_;
    const RectTransform& rect = GetObject().Rect();
    s.extents = rect.Size();
    s.pivot = rect.Pivot();
    s.color = GetColor();
    s.pixelsPerUnit = ScreenPixelsPerUnit();
    return s;
}

float Text::PreferredWidth() const {
    return generator_.GetPreferredWidth(text_, CurrentSettings());
}

float Text::PreferredHeight() const {
    return generator_.GetPreferredHeight(text_, CurrentSettings());
}

const TextLayout& Text::Layout() {
    Mesh();
    return generator_.Layout();
}

bool Text::CaretSpotAt(int index, CaretSpot& spot) {
    const TextLayout& layout = Layout();
    const RectTransform& rect = GetObject().Rect();
    const glm::vec2 size = rect.Size();
    const glm::vec2 pivot = rect.Pivot();
    if (layout.lines.empty() || layout.quads.empty()) {
        // Nothing drawn yet: the caret stands where the alignment starts a line.
        const glm::vec2 at = AnchorFraction(settings_.alignment);
        const float height = settings_.fontSize;
        spot.x = (at.x - pivot.x) * size.x;
        // Keeps a caret of one font size inside the box at the aligned edge. With at.y 1, pivot
        // 0.5, box height 100 and font size 20, the middle is 50 - 10 = 40 and the caret spans 30
        // to 50.
        const float middle = (at.y - pivot.y) * size.y + (0.5f - at.y) * height;
        spot.bottom = middle - height * 0.5f;
        spot.top = middle + height * 0.5f;
        return true;
    }
    // One line is what a text field shows; the caret goes before the first glyph at or after index,
    // on the side that glyph's reading direction starts from, or after the last one.
    const TextLine& line = layout.lines.front();
    spot.bottom = line.bottom;
    spot.top = line.top;
    const TextQuad* first = nullptr;
    const TextQuad* last = nullptr;
    const TextQuad* next = nullptr;
    const TextQuad* before = nullptr;
    for (const TextQuad& quad : layout.quads) {
        if (quad.line != 0) continue;
        if (!first || quad.cluster < first->cluster) first = &quad;
        if (!last || quad.cluster > last->cluster) last = &quad;
        if (quad.cluster >= index && (!next || quad.cluster < next->cluster)) next = &quad;
        if (quad.cluster < index && (!before || quad.cluster > before->cluster)) before = &quad;
    }
    // Direction is judged from positions: if the earliest cluster stands to the right of the
    // latest, the line reads right to left. A line with a single quad counts as left to right.
    const bool rightToLeft = first && last && first != last && first->corners[0].x > last->corners[0].x;
    // Corner 0 is the glyph's left edge and corner 1 its right edge. Before a glyph the caret
    // takes the edge where reading starts, after the last one the edge where it ends.
    if (next)
        spot.x = rightToLeft ? next->corners[1].x : next->corners[0].x;
    else if (before)
        spot.x = rightToLeft ? before->corners[0].x : before->corners[1].x;
    else
        spot.x = line.left;
    return true;
}

void Text::PopulateMesh(UIMesh& mesh) const {
    const TextGenerationSettings s = CurrentSettings();
    const TextLayout& layout = generator_.Populate(text_, s);
    builtPixelsPerUnit_ = s.pixelsPerUnit;
    builtGeneration_ = layout.atlasGeneration;
    builtFontGeneration_ = FontLibrary::I().Generation();
    auto& vertices = mesh.Vertices();
    vertices.reserve(layout.quads.size() * 4);
    for (const TextQuad& quad : layout.quads) {
        UIVertex v;
        v.color = Unpack(quad.color);
        // Same corner order as quad.corners: top-left, top-right, bottom-right, bottom-left.
        const glm::vec2 uv[4] = {
            quad.uvMin, {quad.uvMax.x, quad.uvMin.y}, quad.uvMax, {quad.uvMin.x, quad.uvMax.y}};
        for (int c = 0; c < 4; ++c) {
            v.position = {quad.corners[c], 0.0f};
            v.uv = uv[c];
            vertices.push_back(v);
        }
    }
}

void Text::LateUpdate() {
    if (builtGeneration_ != GlyphAtlas::I().Generation() || builtPixelsPerUnit_ != ScreenPixelsPerUnit() ||
        builtFontGeneration_ != FontLibrary::I().Generation())
        SetVerticesDirty();
    Mesh();
}

const Texture* Text::MainTexture() const {
    GlyphAtlas& atlas = GlyphAtlas::I();
    atlasTexture_.name = "GlyphAtlas";
    atlasTexture_.width = atlas.PageSize();
    atlasTexture_.height = atlas.PageSize();
    // A null renderer has no device to upload to, so the handle stays 0 and the atlas isn't asked
    // for a texture.
    atlasTexture_.deviceTexture = Renderer::I().IsNull() ? 0 : atlas.Texture(0, Renderer::I().Device());
    return &atlasTexture_;
}

}  // namespace Engine
