/*
 * Keeps coroutines in reusable slots and drives them a step at a time. A step ends when the
 * routine waits through SuspendOn or ends through Finished; both just record state, and Run then
 * decides whether to free the slot. Resume polls the recorded awaiters in start order. Steps and
 * frame destructors can re-enter Start and Stop, so entries are looked up again by slot after a
 * step, and order_ is not shortened until the pass ends.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    auto handle = routine.Release();
    if (!handle) return {};
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[slot];
    // Keeps the number odd while in use and never 0, which a handle reads as empty: a new slot
    // goes from 0 to 1, Free makes it 2, and the next routine gets 3, so the old handle with 1 no
    // longer matches.
    e.generation += (e.generation % 2 == 0) ? 1 : 2;
    e.root = handle;
    e.leaf = handle;
    e.awaiter = nullptr;
    e.owner = owner;
    e.inUse = true;
    e.running = false;
    e.done = false;
    e.stopRequested = false;
    handle.promise().scheduler = this;
    handle.promise().slot = slot;
    order_.push_back({slot, e.generation});
    ++running_;
    // Copied before Run, because the first step may start other routines and reallocate entries_,
    // leaving e dangling. If that step also ends the routine, the returned handle is already
    // stale.
    const RoutineHandle result{slot, e.generation};
    Run(slot);
    return result;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.IsEmpty() || handle.slot >= entries_.size()) return false;
    const Entry& e = entries_[handle.slot];
    return e.inUse && e.generation == handle.generation && !e.done && !e.stopRequested;
}

void RoutineScheduler::Run(std::uint32_t slot) {
    Entry& e = entries_[slot];
    e.running = true;
    e.awaiter = nullptr;
    std::coroutine_handle<> leaf = e.leaf;
    leaf.resume();
    // The vector may have grown while the routine ran (it started others): look the entry up again.
    Entry& after = entries_[slot];
    after.running = false;
    // Without an awaiter nothing would resume the routine again, so its slot is released too.
    if (after.done || after.stopRequested || !after.awaiter) Free(slot);
}

void RoutineScheduler::SuspendOn(std::uint32_t slot, std::coroutine_handle<> leaf, RoutineAwaiter& awaiter) {
    Entry& e = entries_[slot];
    // For nested routines this is the inner frame, where the wait sits; root is kept for
    // destroying the whole chain.
    e.leaf = leaf;
    e.awaiter = &awaiter;
    e.suspendFrame = now_.frame;
    e.suspendedPass = pass_;
    awaiter.Begin(now_);
}

void RoutineScheduler::Finished(std::uint32_t slot) {
    entries_[slot].done = true;
}

void RoutineScheduler::Free(std::uint32_t slot) {
    Entry& e = entries_[slot];
    if (!e.inUse) return;
    auto root = e.root;
    e.inUse = false;
    e.generation += 1;  // even: stale
    e.root = {};
    e.leaf = {};
    e.awaiter = nullptr;
    e.owner = nullptr;
    if (inPass_)
        orderDirty_ = true;
    else
        std::erase_if(order_, [slot](const OrderEntry& o) { return o.slot == slot; });
    free_.push_back(slot);
    --running_;
    // Last, since destroying the frame runs destructors that may start or stop routines.
    if (root) root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (handle.IsEmpty() || handle.slot >= entries_.size()) return;
    Entry& e = entries_[handle.slot];
    if (!e.inUse || e.generation != handle.generation) return;
    if (e.running) {
        e.stopRequested = true;  // it finishes its current step first
        return;
    }
    Free(handle.slot);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner || running_ == 0) return;
    // The size is read again on every turn, as Free may run destructors that start routines and
    // grow the table.
    for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) {
        Entry& e = entries_[slot];
        if (!e.inUse || e.owner != owner) continue;
        if (e.running)
            e.stopRequested = true;
        else
            Free(slot);
    }
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) {
        Entry& e = entries_[slot];
        if (!e.inUse) continue;
        if (e.running)
            e.stopRequested = true;
        else
            Free(slot);
    }
}

void RoutineScheduler::Resume(RoutinePhase phase, const RoutineClock& now) {
    now_ = now;
    pass_ = static_cast<int>(phase);
    inPass_ = true;
    // Routines started during this pass are past the count and wait for the next pass; freed ones
    // stay listed (their generation no longer matches) until the pass ends.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const OrderEntry o = order_[i];
        Entry& e = entries_[o.slot];
        if (!e.inUse || e.generation != o.generation || e.running || !e.awaiter) continue;
        if (e.awaiter->Phase() != phase) continue;
        // A wait lasts at least into the next frame, except an after-tweens or end-of-frame wait begun
        // before this pass.
        const bool sameFrame = e.suspendFrame == now.frame;
        // The passes are numbered 0, 1 and 2. An AfterTweens wait begun in the Routines pass gives
        // 0 >= 1, false, and is polled this frame; one begun in the AfterTweens pass gives 1 >= 1
        // and is left for the next.
        if (sameFrame && (phase == RoutinePhase::Routines || e.suspendedPass >= static_cast<int>(phase)))
            continue;
        if (!e.awaiter->Ready(now)) continue;
        Run(o.slot);
    }
    inPass_ = false;
    pass_ = -1;
    if (orderDirty_) {
        orderDirty_ = false;
        std::erase_if(order_, [this](const OrderEntry& o) {
            const Entry& e = entries_[o.slot];
            return !e.inUse || e.generation != o.generation;
        });
    }
}

}  // namespace Engine
