/*
 * Drops a dying device's texture upload records and packs float colours for vertices.
 */
#include "engine/render/RenderDevice.h"

#include "engine/render/SceneRenderer.h"

namespace Engine {

RenderDevice::~RenderDevice() {
    SceneRenderer::ForgetDevice(*this);
}

// Clamps, then rounds to nearest: 0.5 becomes 128.
std::uint32_t PackColor(const glm::vec4& c) {
    auto byte = [](float v) {
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<std::uint32_t>(v * 255.0f + 0.5f);
    };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

}  // namespace Engine
