/*
 * Implements the handle: queries, setters and controls look the record up in TweenManager by slot
 * and generation, and fall back to a neutral answer or no action when it is gone. Setters store
 * fields that later steps read, while restart, jump, completion and kill are handed to the
 * manager. Settings that shape the start and end values are accepted only until the tween has
 * started, because they are resolved once at that moment.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {

TweenManager& M() {
    return TweenManager::Instance();
}

float ToFloat(double v) {
    return std::isinf(v) ? std::numeric_limits<float>::infinity() : static_cast<float>(v);
}

}  // namespace

bool Tween::IsActive() const {
    const TweenRecord* r = M().Lookup(*this);
    // A tween killed inside its own step keeps its record until the step unwinds, so finding the
    // record is not enough.
    return r != nullptr && !r->killed;
}

bool Tween::IsPlaying() const {
    const TweenRecord* r = M().Lookup(*this);
    return r != nullptr && !r->killed && !r->paused && !r->completed;
}

bool Tween::IsComplete() const {
    const TweenRecord* r = M().Lookup(*this);
    // killed is not tested, so an OnKill callback can still ask whether the tween had completed.
    return r != nullptr && r->completed;
}

bool Tween::IsStarted() const {
    const TweenRecord* r = M().Lookup(*this);
    return r != nullptr && r->started;
}

bool Tween::IsNested() const {
    const TweenRecord* r = M().Lookup(*this);
    return r != nullptr && r->parent != 0;
}

float Tween::Duration(bool includeLoops) const {
    const TweenRecord* r = M().Lookup(*this);
    if (r == nullptr) return 0.0f;
    return ToFloat(includeLoops ? M().FullDuration(*r) : r->duration);
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenRecord* r = M().Lookup(*this);
    if (r == nullptr) return 0.0f;
    if (includeLoops) return static_cast<float>(r->position);
    // At the end all loops are counted, so the subtraction below would give 0: two loops of 3 s
    // finish with 6 - 2 * 3.
    if (r->completed) return static_cast<float>(r->duration);
    return static_cast<float>(r->position - r->completedLoops * r->duration);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    const float d = Duration(includeLoops);
    // Zero and infinite lengths cannot be divided by, so such tweens report 0 until complete and
    // then 1.
    if (!(d > 0.0f) || std::isinf(d)) return IsComplete() ? 1.0f : 0.0f;
    return Elapsed(includeLoops) / d;
}

float Tween::Delay() const {
    const TweenRecord* r = M().Lookup(*this);
    return r == nullptr ? 0.0f : static_cast<float>(r->delay);
}

float Tween::ElapsedDelay() const {
    const TweenRecord* r = M().Lookup(*this);
    return r == nullptr ? 0.0f : static_cast<float>(r->delayElapsed);
}

int Tween::Loops() const {
    const TweenRecord* r = M().Lookup(*this);
    return r == nullptr ? 0 : r->loops;
}

int Tween::CompletedLoops() const {
    const TweenRecord* r = M().Lookup(*this);
    return r == nullptr ? 0 : r->completedLoops;
}

const void* Tween::Target() const {
    const TweenRecord* r = M().Lookup(*this);
    return r == nullptr ? nullptr : r->targetKey;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = M().Lookup(*this)) {
        // Custom needs a stored function; without one the default ease is used.
        r->ease = ease == Ease::Custom && !r->customEase ? TweenDefaults::ease : ease;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenRecord* r = M().Lookup(*this)) {
        SetEase(ease);
        r->overshoot = overshootOrAmplitude;
        r->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenRecord* r = M().Lookup(*this)) {
        // The curve is captured by value, so the caller's copy need not outlive the tween.
        r->customEase = [curve](float u) { return curve.EvaluateNormalized(u); };
        r->ease = Ease::Custom;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (TweenRecord* r = M().Lookup(*this)) {
        if (curve) {
            r->customEase = std::move(curve);
            r->ease = Ease::Custom;
        } else {
            r->customEase = nullptr;
            r->ease = TweenDefaults::ease;
        }
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = M().Lookup(*this)) {
        // 0 becomes 1 and anything below -1 becomes -1.
        if (loops == 0 || loops < -1) loops = loops < 0 ? -1 : 1;
        if (loops < 0 && r->parent != 0) {
            TweenManager::Log("endless loops inside a sequence play once");
            loops = 1;
        }
        r->loops = loops;
        r->loopType = type;
        // More loops make a nested tween longer, so its parents must stretch or they would end
        // before it.
        M().GrowParents(*r);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* r = M().Lookup(*this)) {
        // AddChild has already folded the delay into the child's place on the timeline and set it
        // to zero.
        if (r->parent != 0) {
            TweenManager::Log("a delay must be set before the tween joins a sequence");
        } else if (!r->started) {
            r->delay = seconds > 0.0f ? seconds : 0.0;
        }
    }
    return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
    if (TweenRecord* r = M().Lookup(*this)) r->clock = clock;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    return SetClock(realTime ? TweenClock::Real : TweenClock::Game);
}

Tween& Tween::SetTimeScale(float scale) {
    // Negative and NaN scales become 0, which holds the tween still. Advance reads scale and clock
    // from top-level tweens only, so a nested one follows its root.
    if (TweenRecord* r = M().Lookup(*this)) r->timeScale = scale >= 0.0f ? scale : 0.0f;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = M().Lookup(*this)) {
        if (!r->started) r->relative = relative;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenRecord* r = M().Lookup(*this)) r->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const void* key) {
    // KillTarget compares this key on top-level tweens only, so a key set on a sequence's child is
    // not matched.
    if (TweenRecord* r = M().Lookup(*this)) r->targetKey = key;
    return *this;
}

Tween& Tween::From() {
    if (TweenRecord* r = M().Lookup(*this)) {
        if (!r->started && r->kind == TweenRecord::Kind::Value) {
            // Without an explicit start, StartValue takes the given end value as the start: with a
            // target of 5 and a property at 2 it plays from 5 to 2.
            r->endIsCurrent = true;
            r->hasExplicitStart = false;
        }
    }
    return *this;
}

Tween& Tween::From(glm::vec4 value) {
    if (TweenRecord* r = M().Lookup(*this)) {
        if (!r->started && r->kind == TweenRecord::Kind::Value) {
            r->endIsCurrent = true;
            // The value goes into from, and the end value given earlier is no longer used.
            r->hasExplicitStart = true;
            r->from = glm::dvec4(value);
        }
    }
    return *this;
}

Tween& Tween::From(float value) {
    return From(glm::vec4(value, 0.0f, 0.0f, 0.0f));
}
Tween& Tween::From(glm::vec2 value) {
    return From(glm::vec4(value, 0.0f, 0.0f));
}
Tween& Tween::From(glm::vec3 value) {
    return From(glm::vec4(value, 0.0f));
}

Tween& Tween::SetStart(glm::vec4 value) {
    if (TweenRecord* r = M().Lookup(*this)) {
        if (!r->started && r->kind == TweenRecord::Kind::Value) {
            // endIsCurrent stays as it is, so unlike From this keeps the given end.
            r->hasExplicitStart = true;
            r->from = glm::dvec4(value);
        }
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // Each event has one slot: a second call replaces the first callback.
    if (TweenRecord* r = M().Lookup(*this)) r->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = M().Lookup(*this)) r->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (TweenRecord* r = M().Lookup(*this)) r->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = M().Lookup(*this)) r->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenRecord* r = M().Lookup(*this)) r->onKill = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (TweenRecord* r = M().Lookup(*this)) r->paused = false;
}

void Tween::Pause() {
    // Read by the next Advance; a step already under way runs on.
    if (TweenRecord* r = M().Lookup(*this)) r->paused = true;
}

void Tween::TogglePause() {
    if (TweenRecord* r = M().Lookup(*this)) r->paused = !r->paused;
}

void Tween::Restart() {
    if (TweenRecord* r = M().Lookup(*this)) M().Restart(*r);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (TweenRecord* r = M().Lookup(*this)) {
        M().Goto(*r, seconds);
        // The jump may fire callbacks that end the tween, so the handle is looked up again before
        // the record is touched.
        if (andPlay && (r = M().Lookup(*this)) != nullptr) r->paused = false;
    }
}

void Tween::Complete() {
    if (TweenRecord* r = M().Lookup(*this)) M().Complete(*r);
}

void Tween::Kill(bool complete) {
    if (TweenRecord* r = M().Lookup(*this)) M().Kill(*r, complete);
}

}  // namespace Engine
