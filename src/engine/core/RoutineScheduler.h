#pragma once
// RoutineScheduler: the scene's running routines in a slot table. Each frame it resumes, in start
// order, the routines whose wait is over; a routine stopped while it runs (even by itself) finishes its
// current step and is then freed. Handles carry a generation, so stopping a finished routine is
// harmless. Resuming allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace Engine {

class Component;

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait. owner may be null (a routine of the scene).
    RoutineHandle Start(Routine routine, Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    void StopAll();
    // Resumes the routines waiting in this phase whose wait is over.
    void Resume(RoutinePhase phase, const RoutineClock& now);
    int RunningCount() const { return running_; }

    // --- For Routine's promise ---
    void SuspendOn(std::uint32_t slot, std::coroutine_handle<> leaf, RoutineAwaiter& awaiter);
    void Finished(std::uint32_t slot);
    const RoutineClock& Now() const { return now_; }
    void SetNow(const RoutineClock& now) { now_ = now; }

  private:
    struct Entry {
        std::coroutine_handle<Routine::promise_type> root;
        std::coroutine_handle<> leaf;  // the innermost nested routine, which holds the wait
        RoutineAwaiter* awaiter = nullptr;
        const Component* owner = nullptr;
        std::uint64_t suspendFrame = 0;
        std::uint32_t generation = 0;  // odd while in use
        bool inUse = false;
        bool running = false;
        bool done = false;
        bool stopRequested = false;
        int suspendedPass = -1;  // the RoutinePhase whose pass the wait began in, -1 outside a pass
    };
    void Run(std::uint32_t slot);
    void Free(std::uint32_t slot);

    std::vector<Entry> entries_;
    struct OrderEntry {
        std::uint32_t slot;
        std::uint32_t generation;
    };
    std::vector<OrderEntry> order_;  // running routines in start order
    std::vector<std::uint32_t> free_;
    RoutineClock now_;
    int pass_ = -1;  // the RoutinePhase being resumed, -1 between passes
    bool inPass_ = false;
    bool orderDirty_ = false;
    int running_ = 0;
};

}  // namespace Engine
