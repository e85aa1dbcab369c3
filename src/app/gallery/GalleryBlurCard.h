#pragma once
// GalleryBlurCard: a frosted-glass card. A couple of frames after the gallery appears it asks
// BlurTools for a blurred picture of the screen and shows it through its mask, the way pop-ups blur
// what lies behind them.
#include "engine/core/Component.h"

namespace Engine {
class Image;
}

namespace Drovak {

class GalleryBlurCard : public Engine::Component {
    ENGINE_COMPONENT(GalleryBlurCard)
  public:
    Engine::Image* picture = nullptr;  // the image inside the mask that shows the blurred screen
    int atFrame = 2;                   // frames to wait, so the screen has been drawn once

  protected:
    void Update() override;

  private:
    int frames_ = 0;
    bool done_ = false;
};

}  // namespace Drovak
