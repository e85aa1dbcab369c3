#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// The stencil value of each mask, kept from walk to walk so that a frame's quads stay as they were
// while its masks do; a mask not drawn in a walk gives its value back. Past 254 masks at once they
// share the last value and close like nested ones.
constexpr std::uint8_t kSharedMaskValue = 255;
struct MaskValues {
    std::unordered_map<const Mask*, std::pair<std::uint8_t, std::uint64_t>> byMask;  // value, last walk
    std::array<bool, 256> taken{};
    std::uint64_t walk = 0;

    std::uint8_t Of(const Mask& mask) {
        auto it = byMask.find(&mask);
        if (it != byMask.end()) {
            it->second.second = walk;
            return it->second.first;
        }
        for (int v = 1; v < kSharedMaskValue; ++v) {
            if (taken[v]) continue;
            taken[v] = true;
            byMask[&mask] = {static_cast<std::uint8_t>(v), walk};
            return static_cast<std::uint8_t>(v);
        }
        return kSharedMaskValue;
    }
    void EndWalk() {
        for (auto it = byMask.begin(); it != byMask.end();) {
            if (it->second.second == walk) {
                ++it;
                continue;
            }
            taken[it->second.first] = false;
            it = byMask.erase(it);
        }
        ++walk;
    }
};
MaskValues& Values() {
    static auto* values = new MaskValues();
    return *values;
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
    Values().EndWalk();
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
    if (state.stencil == StencilMode::Test && !masks_.empty() && masks_.back().valid) ClipToMask();
    for (size_t i = 0; i < scratch_.size(); i += 4) batch_.Add(state, &scratch_[i]);
}

void SceneRenderer::ClipToMask() {
    const MaskBounds& mask = masks_.back();
    const auto local = [&mask](const glm::vec2& world) {
        return glm::vec2(mask.toLocal * glm::vec4(world, 0, 1));
    };
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 4 <= scratch_.size(); i += 4) {
        QuadVertex* q = &scratch_[i];
        // Corners top-left, top-right, bottom-right, bottom-left; only a quad that is a rectangle in
        // the mask's own axes is cut.
        const glm::vec2 p[4] = {local(q[0].position), local(q[1].position), local(q[2].position),
                                local(q[3].position)};
        constexpr float kSlack = 1e-3f;
        const bool aligned = std::abs(p[0].y - p[1].y) < kSlack && std::abs(p[3].y - p[2].y) < kSlack &&
                             std::abs(p[0].x - p[3].x) < kSlack && std::abs(p[1].x - p[2].x) < kSlack;
        const float width = p[1].x - p[0].x, height = p[3].y - p[0].y;
        if (!aligned || std::abs(width) < kSlack || std::abs(height) < kSlack) {
            if (kept != i) std::copy(q, q + 4, &scratch_[kept]);
            kept += 4;
            continue;
        }
        // The part of the quad inside the bounds, as shares of its width and height.
        const auto range = [](float from, float size, float lo, float hi) {
            const float a = (lo - from) / size, b = (hi - from) / size;
            return glm::vec2(std::max(0.0f, std::min(a, b)), std::min(1.0f, std::max(a, b)));
        };
        const glm::vec2 s = range(p[0].x, width, mask.lo.x, mask.hi.x);
        const glm::vec2 t = range(p[0].y, height, mask.lo.y, mask.hi.y);
        if (s.x >= s.y || t.x >= t.y) continue;  // all of it outside: the stencil would drop it
        if (s.x > 0.0f || s.y < 1.0f || t.x > 0.0f || t.y < 1.0f) {
            const QuadVertex corner[4] = {q[0], q[1], q[2], q[3]};
            const auto at = [&corner](float u, float v) {
                const auto mix2 = [u, v](const auto& a, const auto& b, const auto& c, const auto& d) {
                    // A value the same at all four corners stays exactly itself.
                    if (a == b && a == c && a == d) return a;
                    return (a * (1.0f - u) + b * u) * (1.0f - v) + (d * (1.0f - u) + c * u) * v;
                };
                QuadVertex out = corner[0];
                out.position =
                    mix2(corner[0].position, corner[1].position, corner[2].position, corner[3].position);
                out.uv = mix2(corner[0].uv, corner[1].uv, corner[2].uv, corner[3].uv);
                out.uv1 = mix2(corner[0].uv1, corner[1].uv1, corner[2].uv1, corner[3].uv1);
                out.uv2 = mix2(corner[0].uv2, corner[1].uv2, corner[2].uv2, corner[3].uv2);
                if (!(corner[0].color == corner[1].color && corner[0].color == corner[2].color &&
                      corner[0].color == corner[3].color)) {
                    const auto unpack = [](std::uint32_t c) {
                        return glm::vec4(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff, c >> 24) / 255.0f;
                    };
                    out.color = PackColor(mix2(unpack(corner[0].color), unpack(corner[1].color),
                                               unpack(corner[2].color), unpack(corner[3].color)));
                }
                return out;
            };
            q[0] = at(s.x, t.x);
            q[1] = at(s.y, t.x);
            q[2] = at(s.y, t.y);
            q[3] = at(s.x, t.y);
        }
        if (kept != i) std::copy(q, q + 4, &scratch_[kept]);
        kept += 4;
    }
    scratch_.resize(kept);
}

void SceneRenderer::VisitGraphic(Graphic& graphic, const UIDrawContext& context) {
    const float alpha = context.alpha * graphic.GetColor().a * graphic.Tint().a;
    if (alpha <= 0.0f || hidden_ > 0) return;
    DrawState state;
    if (const Texture* texture = graphic.MainTexture())
        state.texture = DeviceTexture(batch_.Device(), *texture);
    ApplyMaterial(graphic.GetMaterial().get(), state);
    if (!open_.empty()) {
        state.stencil = StencilMode::Test;
        state.stencilRef = open_.back();
    }
    Emit(graphic, state, context.alpha);
}

void SceneRenderer::BeginMask(Mask& mask, Graphic* graphic, const UIDrawContext& context) {
    // A mask without a shape lets nothing through, nor does anything inside it.
    if (!graphic || hidden_ > 0) {
        ++hidden_;
        return;
    }
    MaskBounds bounds;
    const auto& shape = graphic->Mesh().Vertices();
    if (!shape.empty()) {
        bounds.toWorld = graphic->GetObject().Rect().LocalToWorld();
        bounds.toLocal = glm::inverse(bounds.toWorld);
        bounds.lo = bounds.hi = glm::vec2(shape[0].position);
        for (const UIVertex& v : shape) {
            bounds.lo = glm::min(bounds.lo, glm::vec2(v.position));
            bounds.hi = glm::max(bounds.hi, glm::vec2(v.position));
        }
        // A few pixels beyond the shape, so that rounding never trims a pixel the stencil keeps.
        const float unitsPerLocal = glm::length(glm::vec2(bounds.toWorld[0])) * 100.0f;
        const glm::vec2 margin(4.0f / std::max(unitsPerLocal, 1e-6f));
        bounds.lo -= margin;
        bounds.hi += margin;
        // Only a mask turned within the screen's plane maps the screen back to its own plane.
        const glm::mat4& m = bounds.toWorld;
        const bool flat = std::abs(m[0][2]) < 1e-6f && std::abs(m[1][2]) < 1e-6f &&
                          std::abs(m[2][0]) < 1e-6f && std::abs(m[2][1]) < 1e-6f;
        bounds.valid = flat && std::isfinite(bounds.lo.x) && std::isfinite(bounds.hi.x) &&
                       std::isfinite(bounds.lo.y) && std::isfinite(bounds.hi.y);
    }
    masks_.push_back(bounds);
    DrawState state;
    if (const Texture* texture = graphic->MainTexture())
        state.texture = DeviceTexture(batch_.Device(), *texture);
    // The shape goes into the stencil whatever its colour or the groups' alpha: a faded mask still clips.
    state.colorWrite = false;
    state.alphaClip = std::max(mask.AlphaCutoff(), 0.001f);
    state.stencil = StencilMode::Open;
    state.stencilParent = open_.empty() ? 0 : open_.back();
    state.stencilRef = Values().Of(mask);
    Emit(*graphic, state, 1.0f);
    open_.push_back(state.stencilRef);
    if (mask.ShowMaskGraphic()) VisitGraphic(*graphic, context);
}

void SceneRenderer::EndMask(Mask& mask, Graphic* graphic, const UIDrawContext&) {
    if (hidden_ > 0) {
        --hidden_;
        return;
    }
    if (!masks_.empty()) masks_.pop_back();
    if (open_.empty()) return;
    const std::uint8_t value = open_.back();
    open_.pop_back();
    // A mask inside none leaves its value behind: nothing outside masks looks at the stencil, and the
    // next mask writes its own. A nested one gives the pixels back to its parent.
    if (open_.empty() && value != kSharedMaskValue) return;
    DrawState state;
    if (const Texture* texture = graphic->MainTexture())
        state.texture = DeviceTexture(batch_.Device(), *texture);
    state.colorWrite = false;
    state.alphaClip = std::max(mask.AlphaCutoff(), 0.001f);
    state.stencil = StencilMode::Close;
    state.stencilRef = value;
    state.stencilParent = open_.empty() ? 0 : open_.back();
    Emit(*graphic, state, 1.0f);
}

}  // namespace Engine
