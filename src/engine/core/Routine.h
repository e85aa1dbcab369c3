#pragma once
// Routine: the return type of a resumable routine, a C++20 coroutine run by the scene's frame loop:
//
//     Engine::Routine CountDown() {
//         while (timeLeft > 0) { --timeLeft; co_await Engine::WaitSeconds(1); }
//     }
//     countDown = StartRoutine(CountDown());
//
// A routine may co_await any RoutineAwaiter (Waits.h) or another Routine, which then runs to its end
// before the caller goes on. Make routines member functions of the component that starts them (or
// take their inputs by value): a lambda's captures die with the lambda, not with the routine. An
// exception escaping a routine is logged and ends that routine.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/RoutineAwaiter.h"

namespace Engine {

class RoutineScheduler;

class Routine {
  public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        std::coroutine_handle<promise_type> parent;  // the routine awaiting this one, if nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        void SuspendOn(std::coroutine_handle<promise_type> handle, RoutineAwaiter& awaiter);

        // Frames come from a pool of size classes: starting routines repeatedly does not reach malloc.
        static void* operator new(std::size_t size);
        static void operator delete(void* pointer, std::size_t size);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine to the scheduler (for RoutineScheduler only).
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

    // Awaiting a nested routine: it starts at once and the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller);
    void await_resume() const noexcept {}

  private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace Engine
