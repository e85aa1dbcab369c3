#pragma once
// RoutineAwaiter: the base of everything a routine can co_await to wait across frames. The scheduler
// asks Ready once per frame in the awaiter's phase, and never in the frame the wait began (a wait
// always lasts at least until the next frame, except AfterTweens and EndOfFrame, which may resume in
// the same frame when the wait began before their pass).
// Other libraries add waits by deriving from it (the tween library's "await a tween"); the awaiter
// lives in the routine's frame, so waiting allocates nothing.
#include <cstdint>

#include "engine/core/Coroutine.h"

namespace Engine {

// What an awaiter may read when it begins and when it is polled.
struct RoutineClock {
    double gameTime = 0.0;  // scaled seconds
    double realTime = 0.0;  // unscaled seconds
    std::uint64_t frame = 0;
};

// Routines: the frame's routine pass (after the updates); AfterTweens: right after the tween pass, for
// a routine that acts on what a tween finished this frame before anything else sees the frame;
// EndOfFrame: after the frame is drawn.
enum class RoutinePhase : std::uint8_t { Routines, AfterTweens, EndOfFrame };

class RoutineAwaiter {
  public:
    virtual ~RoutineAwaiter() = default;
    // Called when the routine suspends on this awaiter (record start times here).
    virtual void Begin(const RoutineClock& now) { (void)now; }
    // True when the routine may go on.
    virtual bool Ready(const RoutineClock& now) = 0;
    virtual RoutinePhase Phase() const { return RoutinePhase::Routines; }

    // Coroutine protocol (the routine always suspends; the scheduler resumes it).
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        handle.promise().SuspendOn(handle, *this);
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine
