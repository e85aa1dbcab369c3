#pragma once
// BlurTools: a blurred picture of what the screen shows, for frosted backgrounds behind pop-ups. The
// scene is drawn once into a screen-sized render target, blurred in four passes of growing spread
// (each a horizontal then a vertical pass of the "Hidden/Blur" shader) and read back as a sprite.
#include <memory>

#include "engine/render/RenderDevice.h"

namespace Engine {
class Scene;
class Sprite;
class Texture;
}  // namespace Engine

namespace Quillon::Tools::BlurTool {

class BlurTools {
  public:
    static constexpr int BlurHorPass = 0;
    static constexpr int BlurVerPass = 1;
    static constexpr float BlurSize = 2.0f;
    static constexpr int BlitTimes = 4;
    static constexpr float BlurSpread = 2.0f;

    // The process-wide instance, made on first use.
    static BlurTools& I();

    // The camera is the scene it draws (the current scene when null). The sprite covers the whole
    // picture with its pivot at the lower-left corner. A downscale above 1 draws and blurs a picture
    // that many times smaller each way: far cheaper, and the blur spreads as far on the screen.
    std::shared_ptr<Engine::Sprite> BlurCameraSprite(Engine::Scene* camera = nullptr, int downscale = 1);
    std::shared_ptr<Engine::Texture> BlurCameraTex(Engine::Scene* camera = nullptr, int downscale = 1);

    // The "_BlurSize" of pass k: 2, 6, 10, 14.
    static float PassBlurSize(int k) { return BlurSize * (1.0f + static_cast<float>(k) * BlurSpread); }
    // Blur a target in place with the four passes.
    void Blur(Engine::RenderTargetId target);

  private:
    BlurTools();
    int BlurSizeID;  // the id of "_BlurSize", looked up once
};

}  // namespace Quillon::Tools::BlurTool
