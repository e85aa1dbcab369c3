#pragma once
// GameEntry: the one place where the program hands the first scene to the game: it registers the
// game's template components, then creates the launcher object (Tarnwick::Manager::Launcher), which
// makes the managers and opens the game screen, and the autoplayer when one is asked for.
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
    // The player can play: the game screen is up and the level's bottles are on the board.
    static bool Interactive();
    // Once the level is playable: what sits over the game (the developers' panel when asked for).
    static void OnPlayable(const AppOptions& options);
};

}  // namespace Drovak
