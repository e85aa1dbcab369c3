#pragma once
// FocusRing: the keyboard and game pad focus drawn round a thing on screen: a bright rounded outline on
// the form manager's top layer, following the thing's rectangle every frame (a lifted bottle, a button
// that pulses). Hidden when nothing has the focus.
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class Object;
}  // namespace Engine

namespace Tarnwick::UI {

class FocusRing {
  public:
    // Reference pixels between the thing's edge and the ring.
    static constexpr float Margin = 16.0f;

    // Rings `target` (its rectangle grown by Margin), under `layer`, the ring made on first use.
    void Show(Engine::Object& layer, const Engine::Object& target, float margin = Margin);
    void Hide();
    bool Shown() const;
    const Engine::Object* Target() const { return target_.Get(); }

  private:
    Engine::Ref<Engine::Object> ring_;
    Engine::Ref<Engine::Object> target_;
};

}  // namespace Tarnwick::UI
