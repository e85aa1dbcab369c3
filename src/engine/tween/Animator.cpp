/*
 * Runs a state machine in which each state builds a tween clip for the object. Play, triggers and
 * enabling all end in Enter, which replaces the running clip, records the current state and may
 * move straight on through the state's next or a waiting trigger. A trigger that cannot be used
 * yet waits in pendingTriggers until a state is entered from which it leads on.
 */
#include "engine/tween/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

// Only the definitions are copied; the running clip, current state and waiting triggers stay with
// the original.
Animator::Animator(const Animator& other)
    : Component(other),
      states(other.states),
      transitions(other.transitions),
      defaultState(other.defaultState) {}

void Animator::AddState(const std::string& name, Clip clipBuilder, const std::string& next) {
    // A known name is replaced in place, so it keeps its position; the first state is the one
    // started when no default is set.
    for (State& s : states) {
        if (s.name == name) {
            s.clip = std::move(clipBuilder);
            s.next = next;
            return;
        }
    }
    states.push_back({name, std::move(clipBuilder), next});
}

void Animator::AddTransition(const std::string& trigger, const std::string& to, const std::string& from) {
    transitions.push_back({trigger, from, to});
}

void Animator::SetDefaultState(const std::string& name) {
    defaultState = name;
}

bool Animator::HasState(const std::string& name) const {
    return FindState(name) != nullptr;
}

const Animator::State* Animator::FindState(const std::string& name) const {
    for (const State& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void Animator::Play(const std::string& name) {
    const State* state = FindState(name);
    if (state == nullptr) {
        Log::Warning("Animator: no state \"{}\" on {}", name, GetObject().Path());
        return;
    }
    Enter(*state);
}

void Animator::Enter(const State& state) {
    clip.Kill();
    // Set before anything below, because FindTransition compares transitions with the current
    // state.
    current = state.name;
    clip = state.clip ? state.clip(GetObject()) : Tween();
    const std::string next = state.next;
    if (!next.empty()) {
        if (clip.IsActive()) {
            Ref<Animator> self(this);
            const Tween mine = clip;
            clip.OnComplete([self, mine, next] {
                // Only the clip that is still current leads on; the animator may have moved or gone.
                if (Animator* a = self.Get(); a != nullptr && a->clip == mine) a->Play(next);
            });
        } else {
            // With no running clip there is no completion to wait for, so next is entered at once,
            // and that Enter looks at the waiting triggers.
            Play(next);
            return;
        }
    }
    // A trigger fired earlier may lead on from the state just entered; it is used up by doing so.
    for (std::size_t i = 0; i < pendingTriggers.size(); ++i) {
        // Waiting triggers are tried in the order they were fired; those with no transition from
        // here keep waiting.
        if (const State* to = FindTransition(pendingTriggers[i])) {
            // Erased before the nested Enter, which scans the same list and could otherwise use
            // the trigger again. The list may have changed by its return, so the loop ends there.
            pendingTriggers.erase(pendingTriggers.begin() + static_cast<std::ptrdiff_t>(i));
            Enter(*to);
            return;
        }
    }
}

const Animator::State* Animator::FindTransition(const std::string& trigger) const {
    for (const Transition& t : transitions) {
        // The first match in the order added wins, and an empty from matches any state. A
        // transition to the current state is passed over, so it does not restart the clip.
        if (t.trigger == trigger && (t.from.empty() || t.from == current) && t.to != current) {
            if (const State* state = FindState(t.to)) return state;
        }
    }
    return nullptr;
}

bool Animator::TryTrigger(const std::string& trigger) {
    const State* to = FindTransition(trigger);
    if (to == nullptr) return false;
    Enter(*to);
    return true;
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!IsActiveAndEnabled() || !TryTrigger(trigger)) {
        // A waiting trigger is stored once, however often it is fired.
        if (std::find(pendingTriggers.begin(), pendingTriggers.end(), trigger) == pendingTriggers.end()) {
            pendingTriggers.push_back(trigger);
        }
    }
}

void Animator::ResetTrigger(const std::string& trigger) {
    std::erase(pendingTriggers, trigger);
}

void Animator::OnEnable() {
    // Each enabling starts over from the default state, or from the first one added, and Enter
    // then uses triggers fired while disabled. A default name with no state enters nothing.
    const std::string& start =
        !defaultState.empty() ? defaultState : (states.empty() ? current : states[0].name);
    if (const State* state = FindState(start)) Enter(*state);
}

void Animator::OnDisable() {
    clip.Kill();
}

void Animator::OnDestroy() {
    clip.Kill();
}

}  // namespace Engine
