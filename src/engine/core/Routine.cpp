#include "engine/core/Routine.h"

#include <array>
#include <exception>
#include <new>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace Engine {

namespace {
// Free lists of coroutine frames by 64-byte size class (up to 2 KiB); larger frames use the heap.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;
std::array<std::vector<void*>, kClasses>& FreeFrames() {
    // Never destroyed: routines may still end during static destruction, and the pooled frames stay
    // reachable for leak checkers.
    static auto* lists = new std::array<std::vector<void*>, kClasses>();
    return *lists;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t index = (size + kClassBytes - 1) / kClassBytes;
    if (index >= kClasses) return ::operator new(size);
    auto& list = FreeFrames()[index];
    if (!list.empty()) {
        void* frame = list.back();
        list.pop_back();
        return frame;
    }
    return ::operator new(index* kClassBytes);
}

void Routine::promise_type::operator delete(void* pointer, std::size_t size) {
    const std::size_t index = (size + kClassBytes - 1) / kClassBytes;
    if (index >= kClasses) {
        ::operator delete(pointer);
        return;
    }
    FreeFrames()[index].push_back(pointer);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> handle) noexcept {
    promise_type& promise = handle.promise();
    if (promise.parent) return promise.parent;  // the caller's co_await resumes; it frees this frame
    if (promise.scheduler) promise.scheduler->Finished(promise.slot);
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("A routine failed and was ended: {}", e.what());
    } catch (...) {
        Log::Error("A routine failed and was ended");
    }
}

void Routine::promise_type::SuspendOn(std::coroutine_handle<promise_type> handle, RoutineAwaiter& awaiter) {
    if (!scheduler) {
        Log::Error("A routine waited without running on a scheduler");
        return;
    }
    scheduler->SuspendOn(slot, handle, awaiter);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) {
    promise_type& child = handle_.promise();
    child.parent = caller;
    child.scheduler = caller.promise().scheduler;
    child.slot = caller.promise().slot;
    return handle_;  // run the nested routine now, up to its first wait
}

}  // namespace Engine
