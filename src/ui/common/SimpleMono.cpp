/*
 * Lends the engine's component callbacks to std::function actions: Create puts the component on a
 * new object, the chained setters store the actions, and each engine override passes its own to
 * Run. The fixed step is the exception, since its action runs only when someone calls FixedStep.
 */
#include "ui/common/SimpleMono.h"

#include "engine/core/Object.h"

namespace Quillon::Common {

// The component is already on its object when the caller gets it back, so actions can be set only
// after AddComponent has returned.
SimpleMono* SimpleMono::Create(const std::string& name, bool dontDestroyOnLoad) {
    Engine::Object* object = Engine::Object::Create(name);
    if (dontDestroyOnLoad) object->DontDestroyOnLoad();
    return object->AddComponent<SimpleMono>();
}

// The new action replaces the old one; an empty one switches the callback off, as Run skips it.
SimpleMono* SimpleMono::SetOnAwake(Action action) {
    onAwake = std::move(action);
    return this;
}
SimpleMono* SimpleMono::SetOnStart(Action action) {
    onStart = std::move(action);
    return this;
}
SimpleMono* SimpleMono::SetOnUpdate(Action action) {
    onUpdate = std::move(action);
    return this;
}
SimpleMono* SimpleMono::SetOnFixedUpdate(Action action) {
    onFixedUpdate = std::move(action);
    return this;
}
SimpleMono* SimpleMono::SetOnLateUpdate(Action action) {
    onLateUpdate = std::move(action);
    return this;
}
SimpleMono* SimpleMono::SetOnEnable(Action action) {
    onEnable = std::move(action);
    return this;
}
SimpleMono* SimpleMono::SetOnDisable(Action action) {
    onDisable = std::move(action);
    return this;
}
SimpleMono* SimpleMono::SetOnDestroy(Action action) {
    onDestroy = std::move(action);
    return this;
}

void SimpleMono::FixedStep() {
    Run(onFixedUpdate);
}

// Calling an empty std::function would throw, hence the test. The copy keeps the running closure
// alive if the action calls its own setter; the new action takes over at the next call.
void SimpleMono::Run(const Action& action) {
    if (action) {
        const Action keep = action;  // the action may replace itself
        keep(*this);
    }
}

void SimpleMono::Awake() {
    Run(onAwake);
}
void SimpleMono::Start() {
    Run(onStart);
}
void SimpleMono::Update() {
    Run(onUpdate);
}
void SimpleMono::LateUpdate() {
    Run(onLateUpdate);
}
void SimpleMono::OnEnable() {
    Run(onEnable);
}
void SimpleMono::OnDisable() {
    Run(onDisable);
}
void SimpleMono::OnDestroy() {
    Run(onDestroy);
}

}  // namespace Quillon::Common
