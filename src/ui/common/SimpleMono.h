#pragma once
// SimpleMono: a component that forwards the engine's callbacks to actions set in code, for tools and
// scenes that want per-frame behaviour without writing a component class. Setters chain.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Quillon::Common {

class SimpleMono : public Engine::Component {
    ENGINE_COMPONENT(SimpleMono)

  public:
    using Action = std::function<void(SimpleMono&)>;

    // A new object with the component; kept across scene changes unless asked otherwise.
    static SimpleMono* Create(const std::string& name, bool dontDestroyOnLoad = true);

    SimpleMono* SetOnAwake(Action action);
    SimpleMono* SetOnStart(Action action);
    SimpleMono* SetOnUpdate(Action action);
    // The engine has no physics step; the action is kept for scenes that call FixedStep themselves.
    SimpleMono* SetOnFixedUpdate(Action action);
    SimpleMono* SetOnLateUpdate(Action action);
    SimpleMono* SetOnEnable(Action action);
    SimpleMono* SetOnDisable(Action action);
    SimpleMono* SetOnDestroy(Action action);
    // Runs the physics-step action once.
    void FixedStep();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Run(const Action& action);
    Action onAwake, onStart, onUpdate, onFixedUpdate, onLateUpdate, onEnable, onDisable, onDestroy;
};

}  // namespace Quillon::Common
