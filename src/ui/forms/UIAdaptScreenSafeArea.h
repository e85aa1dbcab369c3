#pragma once
// UIAdaptScreenSafeArea: fits the safe-area root to the device's safe area: stretched over its parent,
// then its anchors cut to the safe rectangle's share of the display. The display is the screen the
// window shows, which grows with a phone's shape, so the root follows it whenever it changes.
#include "context/IDevice.h"
#include "engine/core/Component.h"

namespace Tarnwick::UI {

class UIAdaptScreenSafeArea : public Engine::Component {
    ENGINE_COMPONENT(UIAdaptScreenSafeArea)
  public:
    // The display and its safe rectangle in pixels; x and y from the bottom-left corner.
    using Display = IDevice::Display;
    // The device's, through the game's context.
    static Display CurrentDisplay();

    UIAdaptScreenSafeArea() = default;
    UIAdaptScreenSafeArea(const UIAdaptScreenSafeArea& other) : Engine::Component(other) {}

    // Applies the safe area now.
    void Adapt();

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    Engine::RectTransform* _rectTrans = nullptr;
    Display applied_;
};

}  // namespace Tarnwick::UI
