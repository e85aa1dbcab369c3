/*
 * Keeps the books of a device without drawing: sizes by id, draw counts and the last clear colour.
 * A render target owns a texture made through CreateTexture, so it shows up in TextureCount until
 * the target is destroyed.
 */
#include "engine/render/NullRenderDevice.h"

#include <cmath>

namespace Engine {

TextureId NullRenderDevice::CreateTexture(int width, int height, const std::uint8_t*, const TextureOptions&) {
    if (width <= 0 || height <= 0) return 0;
    // Ids count upwards and are not reused after a destroy, so a stale id finds nothing rather
    // than a newer texture.
    const TextureId id = nextTexture_++;
    textures_[id] = {width, height};
    return id;
}

glm::ivec2 NullRenderDevice::TextureSize(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? glm::ivec2(0) : it->second;
}

RenderTargetId NullRenderDevice::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    const RenderTargetId id = nextTarget_++;
    targets_[id] = {CreateTexture(width, height, nullptr, {}), {width, height}};
    return id;
}

void NullRenderDevice::DestroyRenderTarget(RenderTargetId id) {
    auto it = targets_.find(id);
    if (it == targets_.end()) return;
    DestroyTexture(it->second.color);
    // Falls back to the window, so bound_ does not name a target that is gone.
    if (bound_ == id) bound_ = 0;
    targets_.erase(it);
}

TextureId NullRenderDevice::RenderTargetTexture(RenderTargetId id) const {
    auto it = targets_.find(id);
    return it == targets_.end() ? 0 : it->second.color;
}

glm::ivec2 NullRenderDevice::RenderTargetSize(RenderTargetId id) const {
    if (id == 0) return window_;
    auto it = targets_.find(id);
    return it == targets_.end() ? glm::ivec2(0) : it->second.size;
}

void NullRenderDevice::DrawQuads(const DrawState&, const QuadVertex*, int quadCount) {
    if (quadCount <= 0) return;
    ++stats_.drawCalls;
    stats_.quads += quadCount;
}

std::vector<std::uint8_t> NullRenderDevice::ReadPixels(int, int, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // PackColor puts r in the low byte, so shifting by 8 * k yields r, g, b, a in turn: (1, 0.5,
    // 0, 1) fills the buffer with 255, 128, 0, 255.
    const std::uint32_t c = PackColor(clear_);
    for (size_t i = 0; i < pixels.size(); i += 4)
        for (int k = 0; k < 4; ++k) pixels[i + k] = static_cast<std::uint8_t>(c >> (8 * k));
    return pixels;
}

}  // namespace Engine
