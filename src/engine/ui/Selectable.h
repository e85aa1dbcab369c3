#pragma once
// Selectable: the base of controls that take taps (Button, InputField). It is interactable when its own
// flag is on and every canvas group above allows interaction; it tints its target graphic for the
// normal, pressed and disabled states, fading over fadeDuration (real time).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normal = Colors::White;
        Color highlighted = Colors::FromHex(0xf5f5f5ff);
        Color pressed = Colors::FromHex(0xc8c8c8ff);
        Color disabled = Colors::FromHex(0xc8c8c880);
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own flag and the groups above.
    bool IsInteractable() const;
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    ColorBlock& TintColors() { return colors_; }
    const ColorBlock& TintColors() const { return colors_; }
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

  protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Applies the tint for the current state (instantly or over the fade).
    void RefreshTint(bool instant);

  private:
    Color TargetTint() const;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pressed_ = false;
    bool lastInteractable_ = true;
    std::uint64_t seenGroups_ = 0;     // CanvasGroup::FlagsVersion when last checked
    std::uint64_t seenHierarchy_ = 0;  // Object::HierarchyVersion when last checked
    Color fadeFrom_ = Engine::Colors::White;
    Color fadeTo_ = Engine::Colors::White;
    float fadeTime_ = 0.0f;
    float fadeElapsed_ = 0.0f;
};

}  // namespace Engine
