#pragma once
// LiveContext: the game's own services for the game's context: adverts through the ad manager,
// analytics through the analytics front, sound through the audio manager and the vibrator, texts
// through localization; the device is the desktop's (the harmless default). Each call finds its
// manager when it runs, so making the context makes no manager and the launcher keeps its order.
#include "context/GameContext.h"

namespace Tarnwick::Manager {

class LiveContext {
  public:
    static GameContext Make();
};

}  // namespace Tarnwick::Manager
