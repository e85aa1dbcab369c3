#pragma once
// Tween: a small value handle (slot and generation) to one running animation: a property tween, a
// sequence or a timed callback. Copy it freely; once the tween has ended or was killed the handle goes
// stale and every call on it is a harmless no-op (queries answer "not active"). Setters return the
// handle so a tween can be configured in one expression.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/TweenTypes.h"

namespace Engine {

class AnimationCurve;
class TweenManager;

class Tween {
  public:
    Tween() = default;

    // --- State ---
    // Not killed and not ended (a completed tween with auto-kill off stays active).
    bool IsActive() const;
    // Active, not paused and not yet complete (also true while waiting out its delay).
    bool IsPlaying() const;
    // Has reached its end (only observable with auto-kill off, or from its own callbacks).
    bool IsComplete() const;
    // Its delay is over and it has read its start values.
    bool IsStarted() const;
    // Inside a sequence rather than playing on its own.
    bool IsNested() const;

    // --- Timing queries (seconds; 0 for a stale handle) ---
    // One loop, or all loops (infinity for endless loops); excludes the delay.
    float Duration(bool includeLoops = true) const;
    // Time played so far: within the current loop, or counted over every loop; excludes the delay.
    float Elapsed(bool includeLoops = true) const;
    // Elapsed / Duration, 0 to 1.
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const;
    float ElapsedDelay() const;
    int Loops() const;
    int CompletedLoops() const;

    // --- Configuration ---
    Tween& SetEase(Ease ease);
    // Back curves take overshoot (1.70158 by default); elastic curves take amplitude and period.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = TweenDefaults::elasticPeriod);
    // A keyframed curve spanning the tween, first key at the start and last key at the end.
    Tween& SetEase(const AnimationCurve& curve);
    // Any function of normalised time; it should map 0 to 0 and 1 to 1.
    Tween& SetEase(std::function<float(float)> curve);
    // loops: 1 plays once, -1 for ever. Inside a sequence endless loops count as one.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the tween starts and reads its start values (first loop only).
    Tween& SetDelay(float seconds);
    Tween& SetClock(TweenClock clock);
    // Shorthand for SetClock(Real): runs while the game's time scale is 0 (pause menus).
    Tween& SetRealTime(bool realTime = true);
    Tween& SetTimeScale(float scale);
    // The end value is an offset added to the start value read when the tween starts.
    Tween& SetRelative(bool relative = true);
    // Off: the tween stays alive once complete, so it can be restarted or queried.
    Tween& SetAutoKill(bool autoKill);
    // Any key for KillTarget; property tweens of engine objects set their object automatically.
    Tween& SetTarget(const void* key);
    // Plays backwards: from the given end value to the value found at start.
    Tween& From();
    // Starts at this value (absolute, or an offset when relative) and ends on the value found at start.
    Tween& From(float value);
    Tween& From(glm::vec2 value);
    Tween& From(glm::vec3 value);
    Tween& From(glm::vec4 value);
    // Starts at this value instead of reading the property (the end stays as given).
    Tween& SetStart(glm::vec4 value);

    // --- Events ---
    Tween& OnStart(std::function<void()> callback);         // once, when the start values are read
    Tween& OnUpdate(std::function<void()> callback);        // after every step that changed the value
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of every loop
    Tween& OnComplete(std::function<void()> callback);      // once, at the very end
    Tween& OnKill(std::function<void()> callback);          // when it is killed or removed after ending

    // --- Control ---
    void Play();
    void Pause();
    void TogglePause();
    // Back to the start of its delay, start values re-applied; plays again.
    void Restart();
    // Jumps to a time as if it had played there (callbacks on the way fire); a jump backwards rewinds.
    void Goto(float seconds, bool andPlay = false);
    // Jumps to the end: children a sequence has not reached are started, run to their end and their
    // callbacks fire. Endless loops end with the current loop.
    void Complete();
    // Stops it for good, optionally completing it first. From inside its own callbacks the step stops
    // at once and the record stays valid until the step has unwound.
    void Kill(bool complete = false);

    // --- Identity ---
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& other) const = default;
    // A number unique to this tween for the life of the process (0 for none).
    std::uint64_t Id() const { return (static_cast<std::uint64_t>(generation) << 32) | index; }
    const void* Target() const;

  protected:
    friend class TweenManager;
    Tween(std::uint32_t slot, std::uint32_t gen) : index(slot), generation(gen) {}

    std::uint32_t index = 0;  // 1-based slot; 0 means no tween
    std::uint32_t generation = 0;
};

}  // namespace Engine
