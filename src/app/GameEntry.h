#pragma once
// GameEntry: the one place where the program hands the first scene to the game. Today it shows the
// placeholder StartScreen; the game's launcher (Tarnwick::Manager::Launcher) plugs in here: register
// the game's components, then create the launcher object, which opens the asset package's screens.
#include "app/AppOptions.h"

namespace Engine {
class Scene;
}

namespace Drovak {

class GameEntry {
public:
    // Registers the component types the first scene's templates use (before any template is made).
    static void RegisterComponents();
    // Builds the first scene's content.
    static void StartFirstScene(Engine::Scene& scene, const AppOptions& options);
};

}  // namespace Drovak
