/*
 * Copies the stored vibration flag into the switch on Awake; a flip writes the negated IsOn there
 * before SetSlider moves the parts.
 */
#include "settings/ui/VibrationSliderCtrl.h"

#include "data/DataManager.h"

namespace Tarnwick::SliderCtrl {

void VibrationSliderCtrl::Awake() {
    SliderCtrl::Awake();
    const bool on = Manager::DataManager::I().SettingsData.vibration;
    IsOn = on;
    SetSlider(on);
}

void VibrationSliderCtrl::SwitchSlider() {
    bool& setting = Manager::DataManager::I().SettingsData.vibration;
    setting = !IsOn;
    SetSlider(setting);
}

}  // namespace Tarnwick::SliderCtrl
