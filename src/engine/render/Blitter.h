#pragma once
// Blitter: draws one texture over the whole of a render target through a shader (a blur pass, a copy),
// leaving the device bound to that target. The building block of BlurTools and render-target effects.
#include "engine/render/RenderDevice.h"

namespace Engine {

class Blitter {
  public:
    // Draw source over all of target with shader and parameters; stencil and blending are plain copy.
    static void Blit(RenderDevice& device, TextureId source, RenderTargetId target, ShaderKind shader,
                     const std::array<glm::vec4, 4>& params = {});
};

}  // namespace Engine
