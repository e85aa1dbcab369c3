/*
 * Copies a render target's pixels into a new texture of the same size, or gives null for id 0 or
 * an empty size.
 */
#include "ui/TextureUtils.h"

#include "engine/render/Renderer.h"

namespace Quillon::Tools {

std::shared_ptr<Engine::Texture> TextureUtils::ToTexture2D(Engine::RenderTargetId renderTexture) {
    Engine::RenderDevice& device = Engine::Renderer::I().Device();
    const glm::ivec2 size = device.RenderTargetSize(renderTexture);
    if (renderTexture == 0 || size.x <= 0 || size.y <= 0) return nullptr;
    // ReadPixels takes no target id, so the target must be bound first; it stays bound on return.
    device.BindRenderTarget(renderTexture);
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = "RenderTexture";
    texture->width = size.x;
    texture->height = size.y;
    texture->rgba = device.ReadPixels(0, 0, size.x, size.y);
    texture->version = 1;
    return texture;
}

}  // namespace Quillon::Tools
