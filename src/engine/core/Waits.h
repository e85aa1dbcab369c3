#pragma once
// Waits: the standard things a routine co_awaits. WaitSeconds follows game time (stops while the time
// scale is 0), WaitRealSeconds the real clock; NextFrame resumes in the next frame's routine pass;
// EndOfFrame after the frame is drawn; WaitUntil / WaitWhile poll a condition once per frame.
#include <type_traits>
#include <utility>

#include "engine/core/RoutineAwaiter.h"

namespace Engine {

class WaitSeconds final : public RoutineAwaiter {
  public:
    explicit WaitSeconds(double seconds) : seconds_(seconds) {}
    void Begin(const RoutineClock& now) override { end_ = now.gameTime + seconds_; }
    bool Ready(const RoutineClock& now) override { return now.gameTime + kSlack >= end_; }
    // Frame steps of 1/60 s do not sum exactly; this keeps "60 frames make a second" true.
    static constexpr double kSlack = 1e-6;

  private:
    double seconds_;
    double end_ = 0.0;
};

class WaitRealSeconds final : public RoutineAwaiter {
  public:
    explicit WaitRealSeconds(double seconds) : seconds_(seconds) {}
    void Begin(const RoutineClock& now) override { end_ = now.realTime + seconds_; }
    bool Ready(const RoutineClock& now) override { return now.realTime + WaitSeconds::kSlack >= end_; }

  private:
    double seconds_;
    double end_ = 0.0;
};

class NextFrame final : public RoutineAwaiter {
  public:
    bool Ready(const RoutineClock&) override { return true; }
};

class EndOfFrame final : public RoutineAwaiter {
  public:
    bool Ready(const RoutineClock&) override { return true; }
    RoutinePhase Phase() const override { return RoutinePhase::EndOfFrame; }
};

// g++ 12 destroys a co_await operand's temporaries twice; a condition that owns anything (a captured
// shared_ptr, string, function) would be freed twice. Capture plain pointers or values instead.
template <class Condition>
inline constexpr bool kSafeWaitCondition = std::is_trivially_destructible_v<Condition>;

// Resumes on the first frame (after this one) on which condition() is true.
template <class Condition>
class WaitUntil final : public RoutineAwaiter {
    static_assert(kSafeWaitCondition<Condition>, "WaitUntil: capture only pointers or plain values");

  public:
    explicit WaitUntil(Condition condition) : condition_(std::move(condition)) {}
    bool Ready(const RoutineClock&) override { return static_cast<bool>(condition_()); }

  private:
    Condition condition_;
};

// Resumes on the first frame (after this one) on which condition() is false.
template <class Condition>
class WaitWhile final : public RoutineAwaiter {
    static_assert(kSafeWaitCondition<Condition>, "WaitWhile: capture only pointers or plain values");

  public:
    explicit WaitWhile(Condition condition) : condition_(std::move(condition)) {}
    bool Ready(const RoutineClock&) override { return !static_cast<bool>(condition_()); }

  private:
    Condition condition_;
};

}  // namespace Engine
