#pragma once
// SoundSliderCtrl: the on/off switch bound to the player's sound setting: it shows the stored value
// when made and writes every flip back to the settings.
#include "settings/ui/SliderCtrl.h"

namespace Tarnwick::SliderCtrl {

class SoundSliderCtrl : public SliderCtrl {
    ENGINE_COMPONENT(SoundSliderCtrl)

  public:
    void SwitchSlider() override;

  protected:
    void Awake() override;
};

}  // namespace Tarnwick::SliderCtrl
