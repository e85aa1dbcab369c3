/*
 * Starts the switch from the stored sound flag; a flip stores the opposite of IsOn, not of the
 * stored flag, then animates to it.
 */
#include "settings/ui/SoundSliderCtrl.h"

#include "data/DataManager.h"

namespace Tarnwick::SliderCtrl {

void SoundSliderCtrl::Awake() {
    SliderCtrl::Awake();
    const bool on = Manager::DataManager::I().SettingsData.sound;
    IsOn = on;
    SetSlider(on);
}

void SoundSliderCtrl::SwitchSlider() {
    bool& setting = Manager::DataManager::I().SettingsData.sound;
    setting = !IsOn;
    SetSlider(setting);
}

}  // namespace Tarnwick::SliderCtrl
