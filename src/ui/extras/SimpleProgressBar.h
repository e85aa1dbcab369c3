#pragma once
// SimpleProgressBar: an interface progress bar: a fill rectangle whose width shows the progress (of
// the width it had when the bar was created), faded in and out through the bar's own canvas group.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Quillon::UIComponents {

class SimpleProgressBar : public Engine::Component {
    ENGINE_COMPONENT(SimpleProgressBar)

  public:
    SimpleProgressBar() = default;
    SimpleProgressBar(const SimpleProgressBar& other)
        : Engine::Component(other), bar(other.bar), maxWidth(other.maxWidth), height(other.height) {}
    void RemapReferences(const Engine::CloneMap& map) override;

    // Fill width := maxWidth * progress at once.
    void SetProgress(float progress);
    // Stops a running fill animation and animates the fill to the same target over duration.
    Engine::Tween ChangeProgress(float progress, float duration);
    // Fade the bar in or out over 0.2 s; the running show/hide stops first.
    Engine::Tween Show();
    Engine::Tween Hide();
    void ShowImmediate();
    void HideImmediate();

    // The fill rectangle (set in the scene).
    Engine::RectTransform* bar = nullptr;
    float maxWidth = 0.0f;
    float height = 0.0f;

  protected:
    void Awake() override;

  private:
    Engine::Tween changeSeq;
    Engine::Tween showSeq;
    Engine::CanvasGroup* cg = nullptr;
};

}  // namespace Quillon::UIComponents
