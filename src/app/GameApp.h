#pragma once
// GameApp: one run of the program. It sets up what the game stands on (configuration, locale, clock,
// random seed, asset package, save folder, preferences), starts the first scene (GameEntry) and drives
// the frame loop until the window closes, the frame budget (--frames) is spent, the scenario script
// ends or the process is asked to stop; the focus loss that ends every run lets the game save.
#include "app/AppOptions.h"

namespace Drovak {

class GameApp {
  public:
    explicit GameApp(const AppOptions& options) : options_(options) {}
    // The process exit code: 0 for a normal end, 1 when setup, the script or the screenshot failed.
    int Run();

  private:
    bool Setup();

    AppOptions options_;
};

}  // namespace Drovak
