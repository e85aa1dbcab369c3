#pragma once
// ImageFitSplashImage: scales a splash picture uniformly so it covers the screen whatever the two
// shapes, by the ratio of the screen's and the picture's aspect ratios (the larger over the smaller).
#include "engine/core/Component.h"

namespace Engine {
class Image;
}

namespace Quillon::UIComponents {

class ImageFitSplashImage : public Engine::Component {
    ENGINE_COMPONENT(ImageFitSplashImage)

  public:
    // The uniform scale that makes a picture of aspect spriteAspect cover a screen of screenAspect.
    static float CoverScale(float screenAspect, float spriteAspect);

  protected:
    void Awake() override;

  private:
    Engine::Image* img = nullptr;
};

}  // namespace Quillon::UIComponents
