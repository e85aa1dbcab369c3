#pragma once
// GameApp: one run of the program. It sets up what the game stands on (configuration, asset package,
// save folder, preferences), starts the first scene and drives the frame loop until the window closes,
// the frame budget (--frames) is spent or the scenario script ends.
#include "app/AppOptions.h"

namespace Drovak {

class GameApp {
public:
    explicit GameApp(const AppOptions& options) : options_(options) {}
    // The process exit code: 0 for a normal end, 1 when setup failed or the script failed.
    int Run();

private:
    bool Setup();

    AppOptions options_;
};

}  // namespace Drovak
