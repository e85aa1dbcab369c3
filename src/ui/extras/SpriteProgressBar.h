#pragma once
// SpriteProgressBar: a progress bar in the world: a fill object whose horizontal scale shows the
// progress (of the scale it had when the bar was created); shown and hidden by scaling the bar itself.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Quillon::UIComponents {

class SpriteProgressBar : public Engine::Component {
    ENGINE_COMPONENT(SpriteProgressBar)

  public:
    SpriteProgressBar() = default;
    SpriteProgressBar(const SpriteProgressBar& other)
        : Engine::Component(other), bar(other.bar), maxScale(other.maxScale) {}
    void RemapReferences(const Engine::CloneMap& map) override;

    // Fill scale := (maxScale * progress, 1) at once.
    void SetProgress(float progress);
    Engine::Tween ChangeProgress(float progress, float duration);
    // Scale the bar's own object to 1 or 0 over 0.2 s.
    Engine::Tween Show();
    Engine::Tween Hide();
    void ShowImmediate();
    void HideImmediate();

    // The fill object (set in the scene).
    Engine::Object* bar = nullptr;
    float maxScale = 1.0f;

  protected:
    void Awake() override;

  private:
    Engine::Tween changeSq;
    Engine::Tween showSq;
};

}  // namespace Quillon::UIComponents
