#pragma once
// ButtonClickAnim: the squeeze of a pressed button and its bounce back on release, each a damped
// wobble of the button's scale (around 0.9 while held, around 1 after). A press or release cuts the
// running animation and goes on from the scale it reached.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Sequence.h"

namespace Tarnwick {

class ButtonClickAnim : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler {
    ENGINE_COMPONENT(ButtonClickAnim)
  public:
    ButtonClickAnim() = default;
    ButtonClickAnim(const ButtonClickAnim& other) : Engine::Component(other) {}

    static constexpr float MinScale = 0.9f;
    static constexpr float ShrinkTime = 0.1f;
    static constexpr float ShakeStrength = 0.05f;
    static constexpr float ShakeTime = 0.05f;

    Engine::Sequence sequence;

    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    // The two animations, for code that presses a button without a pointer.
    void PlayPress();
    void PlayRelease();

  protected:
    // A button hidden mid-squeeze comes back at its full size.
    void OnDisable() override;

  private:
    // Scale steps (target, seconds) played in order.
    void Play(const float (*steps)[2], int count);
};

}  // namespace Tarnwick
