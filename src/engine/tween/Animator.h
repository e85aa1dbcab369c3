#pragma once
// Animator: an animation controller built in code. Named states each own a clip (a function that
// builds a tween or sequence for this object when the state is entered); triggers move between states
// ("Show" from any state to "Shown", "Hide" to "Hidden"). A state may name a follow-up that is entered
// when its clip ends. The default state plays when the component is enabled; disabling it ("the
// animator off") stops the running clip where it is.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Animator : public Component {
    ENGINE_COMPONENT(Animator)

  public:
    // Builds the clip of a state for the animator's object; an empty tween is a still state.
    using Clip = std::function<Tween(Object& object)>;

    Animator() = default;
    // A copy keeps the states and transitions, not the running clip.
    Animator(const Animator& other);

    // Adds or replaces a state; next (optional) is entered when the clip completes.
    void AddState(const std::string& name, Clip clip, const std::string& next = {});
    // A trigger that leads from a state (empty: any state) to another.
    void AddTransition(const std::string& trigger, const std::string& to, const std::string& from = {});
    // The state entered on enable (the first added state unless set).
    void SetDefaultState(const std::string& name);

    // Enters a state at once, killing the running clip where it is. Unknown names are logged.
    void Play(const std::string& state);
    // Fires a trigger: follows its transition from the current state. A trigger with no transition
    // from here is kept until a state it leads from is entered, as interface animators do.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);

    const std::string& CurrentState() const { return current; }
    bool HasState(const std::string& name) const;
    // The running clip, or a stale handle.
    Tween CurrentClip() const { return clip; }
    // A clip is running.
    bool IsPlaying() const { return clip.IsPlaying(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct State {
        std::string name;
        Clip clip;
        std::string next;
    };
    struct Transition {
        std::string trigger;
        std::string from;
        std::string to;
    };
    const State* FindState(const std::string& name) const;
    const State* FindTransition(const std::string& trigger) const;
    bool TryTrigger(const std::string& trigger);
    void Enter(const State& state);

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<std::string> pendingTriggers;
    std::string defaultState;
    std::string current;
    Tween clip;
};

}  // namespace Engine
