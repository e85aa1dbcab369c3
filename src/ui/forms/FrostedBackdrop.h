#pragma once
// FrostedBackdrop: the dimming layer under a celebration screen. When the screen comes in, the layer
// takes a blurred picture of what the screen shows at that moment and darkens it, so the board, the
// level title and the tutorial text behind turn into soft colour and only the screen on top reads.
// Without a GPU (headless runs) it stays a plain dark veil. The picture is let go when the screen hides.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace Engine

namespace Tarnwick::UI {

class FrostedBackdrop : public Engine::Component {
    ENGINE_COMPONENT(FrostedBackdrop)
  public:
    // The blurred picture is multiplied by this; dark enough that white text behind stays a haze.
    Engine::Color frostColor{0.34f, 0.36f, 0.52f, 1.0f};

    // Takes the picture now. `hide` (the screen being shown) is made transparent for the capture, so
    // the screen never blurs itself in.
    void Frost(Engine::CanvasGroup* hide);
    // Back to the plain veil; the picture's memory goes.
    void Clear();
    bool Frosted() const { return frosted_; }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    Engine::Image* image_ = nullptr;
    std::shared_ptr<Engine::Sprite> plainSprite_;
    Engine::Color plainColor_;
    bool frosted_ = false;
};

}  // namespace Tarnwick::UI
