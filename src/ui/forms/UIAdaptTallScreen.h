#pragma once
// UIAdaptTallScreen: keeps a block laid out under a page's top bar in the middle of the room it was laid
// out in when the screen is taller than the design's 1920 (a phone longer than 9:16): it moves the
// block's rectangle down by `share` of the height its parent has beyond 1920. On the design screen, and
// on one a notch made shorter, the block stays where its template puts it.
#include "engine/core/Component.h"

namespace Tarnwick::UI {

class UIAdaptTallScreen : public Engine::Component {
    ENGINE_COMPONENT(UIAdaptTallScreen)
  public:
    // The share of the extra height the block moves down by (a half keeps it in the middle).
    float share = 0.5f;

    // The offset for a parent this tall.
    static float Drop(float parentHeight, float share);

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    float home_ = 0.0f;
    float applied_ = 0.0f;
};

}  // namespace Tarnwick::UI
