#pragma once
// IAudio: the sound effects and the phone's vibrator. Silent and still unless a context says otherwise.
#include "context/AudioClipEnum.h"

namespace Tarnwick {

class IAudio {
  public:
    virtual ~IAudio() = default;
    virtual void PlaySe(Utility::AudioClipEnum /*clip*/) {}
    virtual void Vibrate(long /*milliseconds*/) {}
};

}  // namespace Tarnwick
