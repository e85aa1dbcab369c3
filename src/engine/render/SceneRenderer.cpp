#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/Texture.h"

namespace Engine {
namespace {

// Version of the pixels each device texture was made from, per device.
struct Uploaded {
    const RenderDevice* device = nullptr;
    std::uint32_t version = 0;
};
// Never freed: textures held by other statics may die after this file's statics at exit.
std::unordered_map<TextureId, Uploaded>& UploadTable() {
    static auto* table = new std::unordered_map<TextureId, Uploaded>();
    return *table;
}
// Uploads whose texture has died, freed at the next draw with their device (its context current then).
std::vector<std::pair<const RenderDevice*, TextureId>>& PendingReleases() {
    static auto* pending = new std::vector<std::pair<const RenderDevice*, TextureId>>();
    return *pending;
}

void ReleaseUpload(std::uint32_t deviceTexture) {
    auto& table = UploadTable();
    auto it = table.find(deviceTexture);
    if (it == table.end()) return;  // not ours: a glyph page or render target the device owns
    PendingReleases().emplace_back(it->second.device, deviceTexture);
    table.erase(it);
}

const bool kReleaseHooked = [] {
    Texture::SetReleaseHook(&ReleaseUpload);
    return true;
}();

}  // namespace

TextureId SceneRenderer::DeviceTexture(RenderDevice& device, const Texture& texture) {
    // A texture without pixels is GPU-only (a glyph atlas page, a render target): its id is the device's.
    if (!texture.IsReadable()) return texture.deviceTexture;
    auto& table = UploadTable();
    if (texture.deviceTexture) {
        auto it = table.find(texture.deviceTexture);
        if (it != table.end() && it->second.device == &device) {
            if (it->second.version == texture.version) return texture.deviceTexture;
            device.DestroyTexture(texture.deviceTexture);
            table.erase(it);
        }
    }
    TextureOptions options;
    texture.deviceTexture = device.CreateTexture(texture.width, texture.height, texture.rgba.data(), options);
    if (texture.deviceTexture) table[texture.deviceTexture] = {&device, texture.version};
    return texture.deviceTexture;
}

void SceneRenderer::ApplyMaterial(const Material* material, DrawState& state) {
    state.shader = ShaderKind::Sprite;
    state.params = {};
    if (!material) return;
    const auto kind = ShaderLibrary::Find(material->shader);
    if (!kind) return;
    state.shader = *kind;
    float* params = &state.params[0][0];
    for (const auto& [id, value] : material->FloatProperties()) {
        const int slot = ShaderLibrary::ParamSlot(*kind, Material::PropertyName(id));
        if (slot >= 0 && slot < 16) params[slot] = value;
    }
    // Colours take four floats; an offset is a vector kept as a colour and takes two (x, y).
    static const int offsetId = Material::PropertyToId("_OutlineOffset");
    for (const auto& [id, c] : material->ColorProperties()) {
        const int slot = ShaderLibrary::ParamSlot(*kind, Material::PropertyName(id));
        const int width = id == offsetId ? 2 : 4;
        for (int k = 0; k < width && slot >= 0 && slot + k < 16; ++k) params[slot + k] = c[k];
    }
}

void SceneRenderer::ReleaseDeadTextures(RenderDevice& device) {
    auto& pending = PendingReleases();
    if (pending.empty()) return;
    auto keep = pending.begin();
    for (auto& entry : pending) {
        if (entry.first == &device)
            device.DestroyTexture(entry.second);
        else
            *keep++ = entry;
    }
    pending.erase(keep, pending.end());
}

void SceneRenderer::ForgetDevice(const RenderDevice& device) {
    auto& table = UploadTable();
    for (auto it = table.begin(); it != table.end();)
        it = it->second.device == &device ? table.erase(it) : std::next(it);
    auto& pending = PendingReleases();
    pending.erase(
        std::remove_if(pending.begin(), pending.end(), [&](const auto& e) { return e.first == &device; }),
        pending.end());
}

std::size_t SceneRenderer::UploadedTextureCount(const RenderDevice& device) {
    std::size_t n = 0;
    for (const auto& [id, u] : UploadTable()) n += u.device == &device ? 1 : 0;
    return n;
}

void SceneRenderer::Draw(Scene& scene) {
    (void)kReleaseHooked;
    ReleaseDeadTextures(batch_.Device());
    UITraversal::Walk(scene, *this);
    batch_.Flush();
}

void SceneRenderer::BeginCanvas(Canvas&, const UIDrawContext&) {}

void SceneRenderer::Emit(Graphic& graphic, const DrawState& state, float alpha) {
    const UIMesh& mesh = graphic.Mesh();
    const auto& vertices = mesh.Vertices();
    if (vertices.size() < 4) return;
    const glm::mat4& toWorld = graphic.GetObject().Rect().LocalToWorld();
    const Color tint = graphic.Tint();
    const bool localCoords = state.shader == ShaderKind::LiquidSurface;
    // Pictures with pixels are stored top row first while their uvs count v up from the bottom; textures
    // that live only on the device (glyph pages, render targets) take uvs in the device's own terms.
    const Texture* texture = graphic.MainTexture();
    const bool flipV = texture && texture->IsReadable();
    Rect rect{};
    glm::vec2 size(1.0f);
    if (localCoords) {
        rect = graphic.GetObject().Rect().GetRect();
        size = glm::max(glm::vec2(rect.width, rect.height), glm::vec2(1e-4f));
    }
    scratch_.resize(vertices.size() - vertices.size() % 4);
    for (size_t i = 0; i < scratch_.size(); ++i) {
        const UIVertex& v = vertices[i];
        QuadVertex& q = scratch_[i];
        const glm::vec4 w = toWorld * glm::vec4(v.position, 1.0f);
        q.position = {w.x, w.y};
        q.uv = {v.uv.x, flipV ? 1.0f - v.uv.y : v.uv.y};
        Color c = v.color * tint;
        c.a *= alpha;
        q.color = PackColor(c);
        q.uv1 = v.uv1;
        q.uv2 = v.uv2;
        if (localCoords)
            q.uv1 = {(v.position.x - rect.x) / size.x, (v.position.y - rect.y) / size.y, 0.0f, 0.0f};
    }
    for (size_t i = 0; i < scratch_.size(); i += 4) batch_.Add(state, &scratch_[i]);
}

void SceneRenderer::VisitGraphic(Graphic& graphic, const UIDrawContext& context) {
    const float alpha = context.alpha * graphic.GetColor().a * graphic.Tint().a;
    if (alpha <= 0.0f) return;
    DrawState state;
    if (const Texture* texture = graphic.MainTexture())
        state.texture = DeviceTexture(batch_.Device(), *texture);
    ApplyMaterial(graphic.GetMaterial().get(), state);
    if (context.maskDepth > 0) {
        state.stencil = StencilMode::Test;
        state.stencilRef = static_cast<std::uint8_t>(context.maskDepth);
    }
    Emit(graphic, state, context.alpha);
}

void SceneRenderer::BeginMask(Mask& mask, Graphic* graphic, const UIDrawContext& context) {
    if (!graphic) return;
    DrawState state;
    if (const Texture* texture = graphic->MainTexture())
        state.texture = DeviceTexture(batch_.Device(), *texture);
    // The shape goes into the stencil whatever its colour or the groups' alpha: a faded mask still clips.
    state.colorWrite = false;
    state.alphaClip = std::max(mask.AlphaCutoff(), 0.001f);
    state.stencil = StencilMode::Increment;
    state.stencilRef = static_cast<std::uint8_t>(context.maskDepth);
    Emit(*graphic, state, 1.0f);
    if (mask.ShowMaskGraphic()) {
        UIDrawContext inside = context;
        inside.maskDepth = context.maskDepth + 1;
        VisitGraphic(*graphic, inside);
    }
}

void SceneRenderer::EndMask(Mask& mask, Graphic* graphic, const UIDrawContext& context) {
    if (!graphic) return;
    DrawState state;
    if (const Texture* texture = graphic->MainTexture())
        state.texture = DeviceTexture(batch_.Device(), *texture);
    state.colorWrite = false;
    state.alphaClip = std::max(mask.AlphaCutoff(), 0.001f);
    state.stencil = StencilMode::Decrement;
    state.stencilRef = static_cast<std::uint8_t>(context.maskDepth + 1);
    Emit(*graphic, state, 1.0f);
}

}  // namespace Engine
