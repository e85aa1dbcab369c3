#pragma once
// TextureUtils: reading a render target back into an ordinary, readable texture (pixels on the CPU,
// top row first), the way screenshots and the blur hand pictures to the rest of the game.
#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Texture.h"

namespace Quillon::Tools {

class TextureUtils {
  public:
    // A texture of the target's size holding its whole picture; null for an unknown target.
    static std::shared_ptr<Engine::Texture> ToTexture2D(Engine::RenderTargetId renderTexture);
};

}  // namespace Quillon::Tools
