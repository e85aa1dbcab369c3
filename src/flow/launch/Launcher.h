#pragma once
// Launcher (Tarnwick::Manager): the first thing the scene runs. It waits for the asset package, then
// in one frame makes the managers in the order each needs the one before (saved records, experiments,
// level controller, adverts, analytics, language), opens the game screen, which starts the level,
// checks the ladder's week and handles the first start of a day. Runs once per app start.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Tarnwick::Manager {

class Launcher : public Engine::Component {
    ENGINE_COMPONENT(Launcher)

  public:
    // The first start of a day: the shop guide's daily counter, a waiting ladder reward, the login day.
    static void HandlePopUp();
    // Resets the shop guide's daily counter (for a scene event; the game never calls it).
    static void OnNewDay();
    // The game screen could not be made: nothing can be played, and the program ends with an error.
    static bool Failed() { return failed_; }

  protected:
    void Start() override;

  private:
    Engine::Routine StartCo();
    // Everything after the package is ready, within one frame.
    void CreateManagers();
    static inline bool failed_ = false;
};

}  // namespace Tarnwick::Manager
