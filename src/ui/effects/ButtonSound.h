#pragma once
// ButtonSound: plays a sound effect each time the button on its object is clicked.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete

namespace Tarnwick {

class ButtonSound : public Engine::Component {
    ENGINE_COMPONENT(ButtonSound)
  public:
    ButtonSound() = default;
    ButtonSound(const ButtonSound& other) : Engine::Component(other), eAudioClip(other.eAudioClip) {}

    // The clip's number in the audio manager's list (0: the button click).
    int eAudioClip = 0;

  protected:
    void Awake() override;
    // A button added after this component is found on the first frame.
    void Start() override { Hook(); }
    void OnDestroy() override;

  private:
    void Hook();
    Engine::Ref<Engine::Button> button_;
    int listener_ = -1;
};

}  // namespace Tarnwick
