/*
 * Builds free-value tweens, timed calls and shakes by filling in pooled records. Each factory gets
 * a record from the manager, stores the accessors, end value and flags in it, and returns the
 * handle; Euler and Shake go through Vector3 first, then look the record up again to adjust it.
 * Getters and setters are only stored here, for the manager to use once the tween runs.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {

// Sets out to the new handle and returns its record for the caller to fill in. The reference stays
// good because records sit in pages that never move.
TweenRecord& NewValue(Tween& out, TweenRecord::ValueType type, std::uint8_t components, float duration) {
    TweenRecord* r = nullptr;
    out = TweenManager::Instance().Create(TweenRecord::Kind::Value, r);
    r->valueType = type;
    r->components = components;
    // Zero, negative and NaN durations all fail the comparison and are stored as 0: -2 gives 0,
    // 0.5 stays 0.5.
    r->duration = duration > 0.0f ? duration : 0.0;
    return *r;
}

}  // namespace

Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration) {
    Tween t;
    TweenRecord& r = NewValue(t, TweenRecord::ValueType::Float, 1, duration);
    r.getFloat = std::move(getter);
    r.setFloat = std::move(setter);
    r.to = glm::dvec4(end, 0.0, 0.0, 0.0);
    if (!r.getFloat) {
        r.hasExplicitStart = true;  // nothing to read: start from 0
    }
    return t;
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> setter) {
    Tween t;
    TweenRecord& r = NewValue(t, TweenRecord::ValueType::Float, 1, duration);
    r.setFloat = std::move(setter);
    r.hasExplicitStart = true;
    r.from = glm::dvec4(from, 0.0, 0.0, 0.0);
    r.to = glm::dvec4(to, 0.0, 0.0, 0.0);
    return t;
}

Tween Tweens::Int(std::function<int()> getter, std::function<void(int)> setter, int end, float duration) {
    Tween t;
    TweenRecord& r = NewValue(t, TweenRecord::ValueType::Int, 1, duration);
    r.getInt = std::move(getter);
    r.setInt = std::move(setter);
    // The record holds doubles, which keep every 32-bit int exact; a float would already turn
    // 16777217 into 16777216.
    r.to = glm::dvec4(end, 0.0, 0.0, 0.0);
    if (!r.getInt) r.hasExplicitStart = true;
    return t;
}

Tween Tweens::Int(int from, int to, float duration, std::function<void(int)> setter) {
    Tween t;
    TweenRecord& r = NewValue(t, TweenRecord::ValueType::Int, 1, duration);
    r.setInt = std::move(setter);
    r.hasExplicitStart = true;
    r.from = glm::dvec4(from, 0.0, 0.0, 0.0);
    r.to = glm::dvec4(to, 0.0, 0.0, 0.0);
    return t;
}

Tween Tweens::Vector2(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 end,
                      float duration) {
    Tween t;
    TweenRecord& r = NewValue(t, TweenRecord::ValueType::Vector, 2, duration);
    // An empty getter must not be wrapped: the lambda would make getVector look set, the
    // explicit-start test below would miss it, and calling it would throw std::bad_function_call.
    if (getter) r.getVector = [g = std::move(getter)] { return glm::vec4(g(), 0.0f, 0.0f); };
    if (setter) r.setVector = [s = std::move(setter)](const glm::vec4& v) { s(glm::vec2(v)); };
    r.to = glm::dvec4(end.x, end.y, 0.0, 0.0);
    // Bits 0 and 1 select x and y; the padding in z and w stays out of the tween.
    r.axisMask = 0x3;
    if (!r.getVector) r.hasExplicitStart = true;
    return t;
}

Tween Tweens::Vector3(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
                      float duration) {
    Tween t;
    TweenRecord& r = NewValue(t, TweenRecord::ValueType::Vector, 3, duration);
    if (getter) r.getVector = [g = std::move(getter)] { return glm::vec4(g(), 0.0f); };
    if (setter) r.setVector = [s = std::move(setter)](const glm::vec4& v) { s(glm::vec3(v)); };
    r.to = glm::dvec4(end.x, end.y, end.z, 0.0);
    r.axisMask = 0x7;
    if (!r.getVector) r.hasExplicitStart = true;
    return t;
}

Tween Tweens::Vector4(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end,
                      float duration) {
    Tween t;
    TweenRecord& r = NewValue(t, TweenRecord::ValueType::Vector, 4, duration);
    // The signature already matches, so no wrapper is needed and an empty getter stays empty for
    // the test below.
    r.getVector = std::move(getter);
    if (setter) r.setVector = [s = std::move(setter)](const glm::vec4& v) { s(v); };
    r.to = glm::dvec4(end);
    if (!r.getVector) r.hasExplicitStart = true;
    return t;
}

Tween Tweens::Euler(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
                    float duration, RotateMode mode) {
    Tween t = Vector3(std::move(getter), std::move(setter), end, duration);
    TweenRecord* r = TweenManager::Instance().Lookup(t);
    r->isRotation = true;
    r->rotateMode = mode;
    return t;
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool realTime) {
    TweenRecord* r = nullptr;
    Tween t = TweenManager::Instance().Create(TweenRecord::Kind::Callback, r);
    r->callback = std::move(callback);
    // The wait is held as delay while duration keeps its default of 0; a negative or NaN delay
    // becomes 0.
    r->delay = delay > 0.0f ? delay : 0.0;
    r->clock = realTime ? TweenClock::Real : TweenClock::Game;
    return t;
}

Tween Tweens::Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float duration,
                    glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    Tween t = Vector3(std::move(getter), std::move(setter), glm::vec3(0.0f), duration);
    TweenRecord* r = TweenManager::Instance().Lookup(t);
    r->shake = true;
    r->shakeStrength = glm::vec4(strength, 0.0f);
    r->vibrato = vibrato;
    r->randomness = randomness;
    r->fadeOut = fadeOut;
    // Replaces the OutQuad default, so progress through the shake runs evenly over its duration.
    r->ease = Ease::Linear;
    return t;
}

}  // namespace Engine
