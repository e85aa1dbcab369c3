#pragma once
// VibrationSliderCtrl: the on/off switch bound to the player's vibration setting: it shows the stored value
// when made and writes every flip back to the settings.
#include "settings/ui/SliderCtrl.h"

namespace Tarnwick::SliderCtrl {

class VibrationSliderCtrl : public SliderCtrl {
    ENGINE_COMPONENT(VibrationSliderCtrl)

  public:
    void SwitchSlider() override;

  protected:
    void Awake() override;
};

}  // namespace Tarnwick::SliderCtrl
