#pragma once
// StartScreen: the first screen while the game's launcher is not plugged in (see GameEntry): the
// "UI_StartScreen" template with a play button that opens and closes a panel. It gives scenario
// scripts and the window something real to tap until the game's own screens take over.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Drovak {

class StartScreen : public Engine::Component {
    ENGINE_COMPONENT(StartScreen)
public:
    Engine::Ref<Engine::Object> playButton;
    Engine::Ref<Engine::Object> panel;
    int taps = 0;

    // Makes the template readable (called once at start-up).
    static void Register();

protected:
    void Awake() override;
};

}  // namespace Drovak
