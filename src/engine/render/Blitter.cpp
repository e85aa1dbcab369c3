/*
 * Stretches one quad over a target under a 0 to 1 projection, and the caller has to set its own
 * projection again afterwards.
 */
#include "engine/render/Blitter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void Blitter::Blit(RenderDevice& device, TextureId source, RenderTargetId target, ShaderKind shader,
                   const std::array<glm::vec4, 4>& params) {
    device.BindRenderTarget(target);
    // Blending over transparent black leaves the source values unchanged, which turns the blended
    // draw into a copy.
    device.Clear({0, 0, 0, 0});
    device.SetProjection(glm::ortho(0.0f, 1.0f, 0.0f, 1.0f));
    DrawState s;
    s.texture = source;
    s.shader = shader;
    s.params = params;
    // Render-target textures store rows bottom-up, so v runs with y here.
    QuadVertex q[4];
    q[0].position = {0, 1};
    q[0].uv = {0, 1};
    q[1].position = {1, 1};
    q[1].uv = {1, 1};
    q[2].position = {1, 0};
    q[2].uv = {1, 0};
    q[3].position = {0, 0};
    q[3].uv = {0, 0};
    device.DrawQuads(s, q, 1);
}

}  // namespace Engine
