#pragma once
// BackHandler: the one place the back key (Escape) is handled. Each frame the key goes down while no
// form animation runs (CanBack), it acts on the current form: the game screen asks to quit (or, in
// the daily challenge, takes its own back action), the level end screens ignore it, a few screens
// take their own action (see FormHooks), and any other form is closed.
#include "engine/core/Component.h"

namespace Tarnwick::Manager {
class UIManager;
}

namespace Tarnwick::UI {

class UIForm;

class BackHandler : public Engine::Component {
    ENGINE_COMPONENT(BackHandler)
  public:
    BackHandler() = default;
    BackHandler(const BackHandler& other) : Engine::Component(other) {}

    // False while a form animation runs; forms with animations of their own set it too.
    bool CanBack = true;

    // What the back key does on this form (the frame check aside).
    void Act(UIForm& form);

  protected:
    void Start() override;
    void Update() override;

  private:
    Manager::UIManager* uiManager = nullptr;
};

}  // namespace Tarnwick::UI
