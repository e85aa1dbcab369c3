/*
 * Draws a scene into an off-screen target, blurs it there and reads it back. BlurCameraSprite
 * calls BlurCameraTex, which makes the target, has Blur work on it in place and frees it again. A
 * failure to make that target or to read it back comes out as a null result, so callers must check
 * for it.
 */
#include "ui/BlurTools.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Blitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "ui/TextureUtils.h"

namespace Quillon::Tools::BlurTool {

BlurTools& BlurTools::I() {
    static BlurTools instance;
    return instance;
}

BlurTools::BlurTools() : BlurSizeID(Engine::Material::PropertyToId("_BlurSize")) {}

void BlurTools::Blur(Engine::RenderTargetId target) {
    Engine::RenderDevice& device = Engine::Renderer::I().Device();
    const glm::ivec2 size = device.RenderTargetSize(target);
    Engine::Material mat("Hidden/Blur");
    for (int k = 0; k < BlitTimes; ++k) {
        mat.SetFloat(BlurSizeID, PassBlurSize(k));
        // A pass must not read the texture it is writing, so the horizontal one goes from target
        // to temp and the vertical one back again, which leaves the result in target.
        const Engine::RenderTargetId temp = device.CreateRenderTarget(size.x, size.y);
        // Rounds already finished stay in the target, so a failure here gives a weaker blur rather
        // than no picture.
        if (!temp) return;
        Engine::DrawState state;
        Engine::SceneRenderer::ApplyMaterial(&mat, state);
        auto params = state.params;
        params[0].y = static_cast<float>(BlurHorPass);
        Engine::Blitter::Blit(device, device.RenderTargetTexture(target), temp, Engine::ShaderKind::Blur,
                              params);
        params[0].y = static_cast<float>(BlurVerPass);
        Engine::Blitter::Blit(device, device.RenderTargetTexture(temp), target, Engine::ShaderKind::Blur,
                              params);
        device.DestroyRenderTarget(temp);
    }
}

std::shared_ptr<Engine::Texture> BlurTools::BlurCameraTex(Engine::Scene* camera, int downscale) {
    Engine::Scene* scene = camera ? camera : Engine::Scene::Current();
    Engine::Renderer& renderer = Engine::Renderer::I();
    Engine::RenderDevice& device = renderer.Device();
    // The screen's size: the reference screen as the window shows it.
    const glm::ivec4 viewport = renderer.Fit().Viewport();
    // Zero or a negative downscale counts as 1. With a 1080 by 1920 viewport and downscale 4 the
    // target is 270 by 480; the max around each side keeps it at least 1.
    const int scale = std::max(downscale, 1);
    const Engine::RenderTargetId source =
        device.CreateRenderTarget(std::max(viewport.z / scale, 1), std::max(viewport.w / scale, 1));
    if (!source) return nullptr;
    device.BindRenderTarget(source);
    device.Clear({0, 0, 0, 1});
    device.SetProjection(renderer.Fit().WorldProjection());
    if (scene) Engine::SceneRenderer(renderer.Batch()).Draw(*scene);
    Blur(source);
    // Read back first, since the pixels are gone once the target is destroyed; binding 0 then
    // takes drawing off it before that happens.
    auto texture = TextureUtils::ToTexture2D(source);
    device.BindRenderTarget(0);
    device.DestroyRenderTarget(source);
    return texture;
}

std::shared_ptr<Engine::Sprite> BlurTools::BlurCameraSprite(Engine::Scene* camera, int downscale) {
    auto texture = BlurCameraTex(camera, downscale);
    if (!texture) return nullptr;
    Engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    return std::make_shared<Engine::Sprite>(texture, whole, glm::vec2(0.0f, 0.0f));
}

}  // namespace Quillon::Tools::BlurTool
