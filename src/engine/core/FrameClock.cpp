/*
 * Supplies the length of a frame and moves the game and real times on by it. NextStep gives the
 * fixed or measured step; Advance limits the step it is handed before adding it up.
 */
#include "engine/core/FrameClock.h"

#include <algorithm>

namespace Engine {

void FrameClock::SetVirtual(float frameSeconds) {
    virtual_ = true;
    virtualStep_ = frameSeconds > 0.0f ? frameSeconds : 1.0f / 60.0f;
}

void FrameClock::SetReal() {
    virtual_ = false;
    // Drops the old reading, so the first real step is 0 and not the time since an earlier
    // measurement.
    measured_ = false;
}

float FrameClock::NextStep() {
    if (virtual_) return virtualStep_;
    const auto now = std::chrono::steady_clock::now();
    float step = 0.0f;
    if (measured_) step = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    measured_ = true;
    return step;
}

void FrameClock::Advance(float realDelta) {
    realDelta = std::clamp(realDelta, 0.0f, maxDelta_);
    unscaledDeltaTime_ = realDelta;
    deltaTime_ = realDelta * timeScale_;
    unscaledTime_ += realDelta;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace Engine
