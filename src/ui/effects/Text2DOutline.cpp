/*
 * Outlines a text through two routes that have to agree: Refresh writes colours, widths and the
 * offset to a material, and ModifyMesh builds the vertices from the same widths and offset.
 * EnsureMaterial gives the graphic a material of its own before anything is written, so a shared
 * one is not changed. Code that changes a public field should call Refresh afterwards, since it
 * updates the material and marks the mesh for rebuilding.
 */
#include "ui/effects/Text2DOutline.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/TextOutlineMesh.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Material.h"

namespace Tarnwick::TextEffect {
namespace {

void HashIn(std::size_t& seed, float value) {
    // Mixes each value with the seed so far, so the order counts and equal values in two fields do
    // not cancel out as in a plain xor.
    seed ^= std::hash<float>{}(value) + 0x9e3779b9u + (seed << 6) + (seed >> 2);
}

}  // namespace

void Text2DOutline::Awake() {
    EnsureMaterial();
}

void Text2DOutline::OnEnable() {
    BaseMeshEffect::OnEnable();
    Refresh();
}

void Text2DOutline::EnsureMaterial() {
    Engine::Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    const auto& material = graphic->GetMaterial();
    // Nothing to do while the graphic still uses our material; if another has been set since, a
    // new one is made from it.
    if (own_ && material == own_) return;
    if (material && material->shader == SOutlineShader) {
        own_ = std::make_shared<Engine::Material>(*material);
    } else {
        if (material)
            Engine::Log::Warning("[effects] {}: text material '{}' is not {}; using an outline material",
                                 GetObject().Path(), material->shader, SOutlineShader);
        own_ = std::make_shared<Engine::Material>(std::string(SOutlineShader));
        own_->name = "Text2DOutline";
    }
    iMatHash = 0;  // the new material has none of our values yet
    graphic->SetMaterial(own_);
    // Our text vertices always carry the extra channels the shader reads; the canvas needs no switch.
}

// Covers just the values Refresh writes to the material. The gradients and the switches act on the
// mesh alone and are left out.
int Text2DOutline::ParameterHash() const {
    std::size_t seed = 0;
    for (int c = 0; c < 4; ++c) HashIn(seed, outlineColor[c]);
    for (int c = 0; c < 4; ++c) HashIn(seed, shadowOutlineColor[c]);
    HashIn(seed, outlineWidth);
    HashIn(seed, shadowOutlineWidth);
    HashIn(seed, shadowOutlineOffset.x);
    HashIn(seed, shadowOutlineOffset.y);
    return static_cast<int>(seed & 0x7fffffff);
}

void Text2DOutline::Refresh() {
    Engine::Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    // Comes before the hash is compared, because a new material resets iMatHash and so gets its
    // values written.
    EnsureMaterial();
    const int hash = ParameterHash();
    if (hash != iMatHash) {
        Engine::Material& m = *graphic->GetMaterial();
        // The offset first: its vector spills into the next slots, which the shadow values then own.
        m.SetColor("_OutlineOffset", {shadowOutlineOffset.x, shadowOutlineOffset.y, 0.0f, 0.0f});
        m.SetColor("_OutlineColor", outlineColor);
        m.SetFloat("_OutlineWidth", outlineWidth);
        m.SetColor("_ShadowOutlineColor", shadowOutlineColor);
        m.SetFloat("_ShadowOutlineWidth", shadowOutlineWidth);
        iMatHash = hash;
    }
    // Done even when the hash is unchanged, since a gradient or a switch may have changed and only
    // the mesh shows it.
    SetDirty();
}

void Text2DOutline::ProcessVertices(std::vector<Engine::UIVertex>& vertices, float width, bool shadow) {
    // The renderer's outline step, so the mesh and its shader agree on every channel.
    const float page = static_cast<float>(Engine::GlyphAtlas::I().PageSize());
    // Adding 3 to q, rather than subtracting it from the size, keeps an empty list from wrapping
    // around, and leaves out an incomplete last quad.
    for (std::size_t q = 0; q + 3 < vertices.size(); q += 4)
        Engine::TextOutlineMesh::GrowQuad(&vertices[q], {page, page}, std::max(width, 0.0f), shadow);
}

// The range covers all lines together, unlike a gradient per line, and includes the room the quads
// were grown by when ProcessVertices ran first.
void Text2DOutline::ApplyGradient(std::vector<Engine::UIVertex>& vertices, const Engine::Gradient& gradient) {
    if (vertices.empty()) return;
    float top = vertices.front().position.y, bottom = top;
    for (const Engine::UIVertex& v : vertices) {
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
    }
    for (Engine::UIVertex& v : vertices) {
        // Runs downwards: with top 30 and bottom 10, a vertex at 25 gets 0.25. Text without height
        // takes the gradient's start.
        const float t = top > bottom ? (top - v.position.y) / (top - bottom) : 0.0f;
        v.color *= gradient.Evaluate(t);
    }
}

void Text2DOutline::ModifyMesh(Engine::UIMesh& mesh) {
    auto& vertices = mesh.Vertices();
    // Copied before any quad is grown, so text and shadow each grow from the original quads by
    // their own width.
    std::vector<Engine::UIVertex> text = vertices;
    ProcessVertices(text, outlineWidth, false);
    if (bUseTextGradient) ApplyGradient(text, textGradient);
    if (bUseShadow) {
        std::vector<Engine::UIVertex>& shadow = vertices;  // reuse the source's storage
        ProcessVertices(shadow, shadowOutlineWidth, true);
        for (Engine::UIVertex& v : shadow) {
            v.position.x += shadowOutlineOffset.x;
            v.position.y += shadowOutlineOffset.y;
            // Saved before the colour is overwritten: with bShadowAlphaStand, a text alpha of 0.4
            // and a shadow alpha of 0.5 give 0.2.
            const float ownAlpha = v.color.a;
            v.color = shadowOutlineColor;
            if (bShadowAlphaStand) v.color.a = shadowOutlineColor.a * ownAlpha;
        }
        // Has to follow the loop above, which would otherwise overwrite the gradient's colours.
        if (bUseShadowGradient) ApplyGradient(shadow, shadowGradient);
        vertices.insert(vertices.end(), text.begin(), text.end());
    } else {
        vertices = std::move(text);
    }
}

}  // namespace Tarnwick::TextEffect
