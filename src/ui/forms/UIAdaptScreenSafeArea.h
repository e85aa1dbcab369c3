#pragma once
// UIAdaptScreenSafeArea: fits the safe-area root to the device's safe area: stretched over its parent,
// then its anchors cut to the safe rectangle's share of the display. The display is the screen the
// window shows, which grows with a phone's shape, so the root follows it whenever it changes.
#include <functional>

#include "engine/core/Component.h"

namespace Tarnwick::UI {

class UIAdaptScreenSafeArea : public Engine::Component {
    ENGINE_COMPONENT(UIAdaptScreenSafeArea)
  public:
    // The display and its safe rectangle in pixels; x and y from the bottom-left corner.
    struct Display {
        float width = 0, height = 0;
        float x = 0, y = 0, safeWidth = 0, safeHeight = 0;
    };
    // Where the display is read from; unset: the screen the window shows with the simulated insets
    // (DROVAK_SAFE_AREA, or the browser's on the web).
    static inline std::function<Display()> displayProvider;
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
