#pragma once
// TweenRecord: the pooled state behind one tween handle (a property tween, a sequence or a timed
// callback). Only the tween library touches it; game code holds Engine::Tween handles instead. Records
// live in fixed pages that never move, so references stay valid while callbacks create more tweens.
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

struct TweenRecord {
    enum class Kind : std::uint8_t { Value, Sequence, Callback };
    enum class ValueType : std::uint8_t { Float, Int, Vector };

    struct Child {
        double start = 0.0;  // position in the parent's timeline, seconds
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };

    // Identity and ownership.
    std::uint32_t generation = 1;
    bool inUse = false;
    Kind kind = Kind::Value;
    std::uint32_t parent = 0;     // 1-based index of the owning sequence; 0 at top level
    const void* owner = nullptr;  // the scene that was current when it was made (null: none)

    // Life.
    bool started = false;
    bool startFired = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool autoKill = true;
    bool stopRequested = false;    // abandon the current step (kill or complete asked from a callback)
    bool pendingComplete = false;  // complete once the current step has unwound
    bool pendingKill = false;
    bool completing = false;  // inside a forced completion: further complete requests are no-ops
    bool targetDead = false;
    int lockDepth = 0;

    // Timing, in seconds; position excludes the delay and counts every loop.
    double duration = 0.0;
    double delay = 0.0;
    double delayElapsed = 0.0;
    double position = 0.0;
    int loops = 1;  // -1 for ever
    int completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    TweenClock clock = TweenClock::Game;
    float timeScale = 1.0f;

    // Easing.
    Ease ease = TweenDefaults::ease;
    float overshoot = TweenDefaults::backOvershoot;
    float period = TweenDefaults::elasticPeriod;
    std::function<float(float)> customEase;

    // Value.
    ValueType valueType = ValueType::Float;
    std::uint8_t components = 1;
    std::uint8_t axisMask = 0xF;  // components the tween writes; the others keep their live values
    RotateMode rotateMode = RotateMode::Shortest;
    bool isRotation = false;
    bool hasExplicitStart = false;
    bool endIsCurrent = false;  // a From tween: it ends on the value found at start
    bool relative = false;
    glm::dvec4 from{0.0};
    glm::dvec4 to{0.0};
    glm::dvec4 change{0.0};

    // Shake: a damped random wobble around the start value that ends exactly on it.
    bool shake = false;
    glm::vec4 shakeStrength{0.0f};
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    std::uint32_t seed = 0;

    // Access: a property table for engine objects, or functions for free values.
    const TweenProperty* property = nullptr;
    void* object = nullptr;
    std::uint64_t token = 0;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<int()> getInt;
    std::function<void(int)> setInt;
    std::function<glm::vec4()> getVector;
    std::function<void(const glm::vec4&)> setVector;
    const void* targetKey = nullptr;

    // Callbacks.
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill, callback;

    // Sequence.
    std::vector<Child> children;
    double lastInsertStart = 0.0;
    bool prepared = false;
};

}  // namespace Engine
