#pragma once
// SliderCtrl: an on/off switch: a coloured track that fades in when on, a knob that slides to its side
// and an "On"/"Off" label on the other. Tapping its button flips it; subclasses bind it to a setting.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace Engine

namespace Tarnwick::SliderCtrl {

class SliderCtrl : public Engine::Component {
    ENGINE_COMPONENT(SliderCtrl)

  public:
    SliderCtrl() = default;
    // A copy keeps its parts (remapped) but not the running animation.
    SliderCtrl(const SliderCtrl& other)
        : Engine::Component(other),
          Green(other.Green),
          Switch(other.Switch),
          Text(other.Text),
          button(other.button),
          IsOn(other.IsOn) {}

    static constexpr float kTime = 0.1f;
    static constexpr float kKnobX = 63.0f;
    static constexpr float kLabelX = 40.0f;

    // Set in the template.
    Engine::Image* Green = nullptr;
    Engine::Object* Switch = nullptr;
    Engine::Text* Text = nullptr;
    Engine::Button* button = nullptr;
    Engine::Sequence sq;
    bool IsOn = true;

    void SetSlider(bool on);
    virtual void SwitchSlider();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::SliderCtrl
