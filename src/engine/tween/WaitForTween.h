#pragma once
// WaitForTween: lets a routine wait for a tween. `co_await tween;` (or co_await WaitForTween(tween))
// resumes on the first routine pass after the tween completed or was killed; a stale handle resumes
// at the next frame. The awaiter lives in the routine's frame, so waiting allocates nothing.
#include "engine/core/RoutineAwaiter.h"
#include "engine/tween/Tween.h"

namespace Engine {

class WaitForTween final : public RoutineAwaiter {
  public:
    explicit WaitForTween(Tween tween) : tween(tween) {}
    bool Ready(const RoutineClock&) override { return !tween.IsActive() || tween.IsComplete(); }

  private:
    Tween tween;
};

// `co_await someTween;` inside a routine.
inline WaitForTween operator co_await(const Tween& tween) {
    return WaitForTween(tween);
}

}  // namespace Engine
