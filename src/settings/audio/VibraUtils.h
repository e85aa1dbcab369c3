#pragma once
// VibraUtils: a short buzz of the phone (a completed bottle), unless the player has switched
// vibration off in the settings.
namespace Tarnwick::Utility {

class VibraUtils {
  public:
    // One vibration of that many milliseconds, no delay, no repetition.
    static void Vibrate(long milliseconds);
};

}  // namespace Tarnwick::Utility
