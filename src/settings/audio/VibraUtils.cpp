/*
 * Passes the request to the phone's vibrator after reading the player's setting afresh for each
 * call.
 */
#include "settings/audio/VibraUtils.h"

#include "data/DataManager.h"
#include "platform/device/Vibrator.h"

namespace Tarnwick::Utility {

void VibraUtils::Vibrate(long milliseconds) {
    if (!Manager::DataManager::I().SettingsData.vibration) return;
    Platform::Vibrator::Vibrate(milliseconds);
}

}  // namespace Tarnwick::Utility
