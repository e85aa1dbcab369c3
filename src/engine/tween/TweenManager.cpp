/*
 * Owns the tween records and moves them through time. Create takes a record from a paged pool and
 * lists it as active; Advance steps the running top-level records, and Step spends the delay
 * before GotoRecord carries a value, sequence or callback to its new position. Values flow from
 * StartValue through easing into Write, and sequences drive their children the same way. Callbacks
 * may kill or complete the tween they run in, so RunStep holds a lock during a step, such requests
 * are left as flags, and Settle acts on them once the lock is gone.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {

namespace {

// Frame times arrive as floats; a tween that is within a microsecond of an end has reached it, so a
// 1.6 s pour ends on the frame that sums to 1.6 rather than one frame later.
constexpr double kEpsilon = 1e-6;
// A huge step over a short endless loop replays at most this many passes, then skips ahead.
constexpr int kMaxLoopPasses = 64;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Each step of this mix can be undone, so different inputs give different outputs; Create relies
// on it for distinct shake seeds.
std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A repeatable value from 0 to 1 for one shake point and axis. ShakeOffset recomputes its points
// on each call, so the same arguments have to give the same number.
double Unit(std::uint32_t seed, int k, int axis) {
    return static_cast<double>(Mix(seed * 0x9e3779b9u + static_cast<std::uint32_t>(k) * 0x85ebca6bu +
                                   static_cast<std::uint32_t>(axis) * 0xc2b2ae35u)) /
           4294967295.0;
}

// Brings an angle into -180 up to but not including 180: 350 gives -10, 180 gives -180 and -190
// gives 170. fmod keeps the sign, so both sides need a correction.
double WrapHalfTurn(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d >= 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

}  // namespace

TweenManager& TweenManager::Instance() {
    // Never destroyed: scenes and components torn down at exit may still kill their tweens.
    static TweenManager* manager = new TweenManager();
    return *manager;
}

void TweenManager::Log(const char* message) {
    Engine::Log::Warning("Tween: {}", message);
}

// --- Pool ---

std::uint32_t TweenManager::Allocate() {
    // Pages are added and never moved, so references to records survive a callback that creates
    // tweens. Slots are pushed from high to low for the lowest to be handed out first, and they
    // count from 1 because 0 means no tween.
    if (freeSlots.empty()) {
        const auto base = static_cast<std::uint32_t>(pages.size() * kPageSize);
        pages.push_back(std::make_unique<std::array<TweenRecord, kPageSize>>());
        for (std::size_t i = kPageSize; i > 0; --i) freeSlots.push_back(base + static_cast<std::uint32_t>(i));
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

// Works the slot out from the record's address within a page; 0 means the record is not in the
// pool.
std::uint32_t TweenManager::SlotOf(const TweenRecord& record) const {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const TweenRecord* first = pages[p]->data();
        if (&record >= first && &record < first + kPageSize) {
            return static_cast<std::uint32_t>(p * kPageSize + static_cast<std::size_t>(&record - first) + 1);
        }
    }
    return 0;
}

void TweenManager::Release(TweenRecord& record) {
    for (const auto& child : record.children) {
        if (TweenRecord* c = ChildRecord(child)) Release(*c);
    }
    const std::uint32_t slot = SlotOf(record);
    // The new generation makes old handles to this slot stale. 0 is skipped on wrap because an
    // empty handle carries it.
    std::uint32_t generation = record.generation + 1;
    if (generation == 0) generation = 1;
    // Keep the children list's storage: the next sequence in this slot reuses it without allocating.
    std::vector<TweenRecord::Child> keep;
    keep.swap(record.children);
    keep.clear();
    record = TweenRecord{};
    record.children.swap(keep);
    record.generation = generation;
    freeSlots.push_back(slot);
    ++releasedSinceCompact;
}

Tween TweenManager::Create(TweenRecord::Kind kind, TweenRecord*& out) {
    TweenSystem::EnsureForCurrentScene();
    const std::uint32_t slot = Allocate();
    TweenRecord& r = At(slot);
    r.inUse = true;
    r.kind = kind;
    r.owner = Scene::Current();
    r.seed = Mix(++seedCounter);
    active.push_back({slot, r.generation});
    out = &r;
    return Tween(slot, r.generation);
}

Sequence TweenManager::CreateSequence() {
    TweenRecord* r = nullptr;
    Tween t = Create(TweenRecord::Kind::Sequence, r);
    return Sequence(t.index, t.generation);
}

TweenRecord* TweenManager::Lookup(const Tween& tween) {
    if (tween.index == 0 || tween.index > PoolSize()) return nullptr;
    TweenRecord& r = At(tween.index);
    // A killed record that is still locked is found too, so callers that care test killed
    // themselves.
    return r.inUse && r.generation == tween.generation ? &r : nullptr;
}

const TweenRecord* TweenManager::Lookup(const Tween& tween) const {
    if (tween.index == 0 || tween.index > PoolSize()) return nullptr;
    const TweenRecord& r = At(tween.index);
    return r.inUse && r.generation == tween.generation ? &r : nullptr;
}

TweenRecord* TweenManager::ChildRecord(const TweenRecord::Child& child) {
    if (child.index == 0 || child.index > PoolSize()) return nullptr;
    TweenRecord& r = At(child.index);
    return r.inUse && r.generation == child.generation ? &r : nullptr;
}

TweenRecord& TweenManager::Root(TweenRecord& record) {
    TweenRecord* r = &record;
    while (r->parent != 0) r = &At(r->parent);
    return *r;
}

// MarkKilled spreads down to the descendants, so checking the record and its root also covers a
// killed sequence in between. stopRequested is set on top-level records only, which is why it is
// read from the root.
bool TweenManager::Aborting(TweenRecord& record) {
    if (record.killed) return true;
    TweenRecord& root = Root(record);
    return root.killed || root.stopRequested;
}

// False tells the caller to leave the step at once, as the callback may have killed or completed
// the tween. The record itself can still be read, because the root's lock holds back its release.
bool TweenManager::Fire(TweenRecord& record, const std::function<void()>& callback) {
    if (callback) callback();
    return !Aborting(record);
}

// --- Sequences ---

bool TweenManager::AddChild(TweenRecord& sequence, const Tween& child, double start) {
    TweenRecord* c = Lookup(child);
    if (c == nullptr || c->killed) {
        Log("a tween that has ended cannot join a sequence");
        return false;
    }
    if (c == &sequence || c->parent != 0) {
        Log("a tween can belong to one sequence only");
        return false;
    }
    if (c->started || c->position > 0.0 || c->delayElapsed > 0.0) {
        Log("a tween that has started plays on its own; build sequences before they play");
        return false;
    }
    if (sequence.started) {
        Log("a sequence cannot change once it plays; the tween plays on its own");
        return false;
    }
    // Catches a ring: if A sits in B, adding B to A finds B on the way up from A.
    for (TweenRecord* p = &sequence; p != nullptr; p = p->parent ? &At(p->parent) : nullptr) {
        if (p == c) {
            Log("a sequence cannot contain itself");
            return false;
        }
    }
    if (c->loops < 0) {
        Log("endless loops inside a sequence play once");
        // Must happen before FullDuration is taken below, or the sequence would become infinitely
        // long.
        c->loops = 1;
    }
    // GotoRecord ignores the delay, so it becomes part of the child's start and is cleared.
    // Appending a 1 s tween with a 0.5 s delay and two loops to a 2 s sequence gives start 2.5 and
    // a new length of 4.5.
    start = std::max(0.0, start) + c->delay;
    c->delay = 0.0;
    c->parent = SlotOf(sequence);
    TweenRecord::Child entry{start, SlotOf(*c), c->generation};
    // upper_bound puts equal starts behind those already there, so ties run in the order they were
    // added; RunSegment depends on the sorting to stop early.
    auto it = std::upper_bound(sequence.children.begin(), sequence.children.end(), start,
                               [](double s, const TweenRecord::Child& e) { return s < e.start; });
    sequence.children.insert(it, entry);
    sequence.duration = std::max(sequence.duration, start + FullDuration(*c));
    sequence.lastInsertStart = start;
    GrowParents(sequence);
    ++releasedSinceCompact;  // the child leaves the top-level list
    return true;
}

bool TweenManager::AddCallbackChild(TweenRecord& sequence, std::function<void()> callback, double start) {
    if (sequence.started) {
        Log("a sequence cannot change once it plays");
        return false;
    }
    TweenRecord* c = nullptr;
    Tween t = Create(TweenRecord::Kind::Callback, c);
    c->callback = std::move(callback);
    if (AddChild(sequence, t, start)) return true;
    Kill(*c, false);  // never let it fire on its own
    return false;
}

void TweenManager::ShiftChildren(TweenRecord& sequence, double by) {
    for (auto& child : sequence.children) child.start += by;
    sequence.duration += by;
    sequence.lastInsertStart += by;
}

void TweenManager::GrowParents(TweenRecord& record) {
    // A child's length may change after it was placed (loops set later); its parents stretch to fit.
    TweenRecord* r = &record;
    while (r->parent != 0) {
        TweenRecord& p = At(r->parent);
        const std::uint32_t slot = SlotOf(*r);
        for (const auto& child : p.children) {
            // Lengths only grow, and later children are not moved: a 2 s child at 1 raised to
            // three loops stretches its parent to at least 7, while a child placed at 3 stays
            // there.
            if (child.index == slot) p.duration = std::max(p.duration, child.start + FullDuration(*r));
        }
        r = &p;
    }
}

// Excludes the delay. An endless tween with no length counts as 0 rather than infinity, so it can
// end.
double TweenManager::FullDuration(const TweenRecord& record) const {
    if (record.kind == TweenRecord::Kind::Callback) return 0.0;
    if (record.loops < 0) return record.duration > 0.0 ? kInfinity : 0.0;
    return record.duration * record.loops;
}

// --- Kill, complete, restart ---

void TweenManager::MarkKilled(TweenRecord& record) {
    // Only flags are set: children's OnKill callbacks do not run when their sequence is killed,
    // and the records are freed later by Release.
    record.killed = true;
    for (const auto& child : record.children) {
        if (TweenRecord* c = ChildRecord(child)) MarkKilled(*c);
    }
}

void TweenManager::Kill(TweenRecord& record, bool complete) {
    if (!record.inUse || record.killed) return;
    if (record.parent != 0) {
        // A child leaves the timeline; its parent skips it from now on and frees it with itself.
        MarkKilled(record);
        if (record.onKill) record.onKill();
        return;
    }
    if (complete && !record.completed) {
        if (record.lockDepth > 0 && record.completing) {
            record.pendingKill = true;  // already running to its end: die once it gets there
            return;
        }
        if (record.lockDepth > 0) {
            // Inside its own step the tween cannot be run to its end yet, so the request is stored
            // and stopRequested makes the step unwind; Settle then completes and kills it.
            record.pendingComplete = true;
            record.pendingKill = true;
            record.stopRequested = true;
            return;
        }
        const std::uint32_t generation = record.generation;
        // autoKill is off so the kill below, not Settle, ends the tween.
        RunStep(
            record, [&] { ForceEnd(record); }, false);
        // Completion callbacks may have killed it already, and its slot may even hold another
        // tween by now.
        if (!record.inUse || record.generation != generation || record.killed) return;
    }
    // Marked before OnKill runs, so a Kill made from that callback returns at the top.
    MarkKilled(record);
    if (record.onKill) record.onKill();
    if (record.lockDepth == 0 && record.inUse && record.killed) Release(record);
}

void TweenManager::Complete(TweenRecord& record) {
    if (!record.inUse || record.killed || record.completed) return;
    if (record.parent != 0) {
        Log("a tween inside a sequence completes with its sequence");
        return;
    }
    // Called from its own callbacks: the current step is cut short and Settle finishes the job,
    // unless the tween is already being run to its end.
    if (record.lockDepth > 0) {
        if (!record.completing) {
            record.pendingComplete = true;
            record.stopRequested = true;
        }
        return;
    }
    RunStep(
        record, [&] { ForceEnd(record); }, true);
}

void TweenManager::ForceEnd(TweenRecord& record) {
    record.delayElapsed = record.delay;
    const double full = FullDuration(record);
    // An endless tween ends with its current loop: after 3 loops of 2 s the target is 8.
    const double target = std::isinf(full) ? (record.completedLoops + 1) * record.duration : full;
    record.completing = true;
    GotoRecord(record, target, true);
    record.completing = false;
}

void TweenManager::Restart(TweenRecord& record) {
    if (!record.inUse || record.killed) return;
    if (record.parent != 0 || record.lockDepth > 0) {
        Log("a tween restarts only from outside its own step and not inside a sequence");
        return;
    }
    // started stays set on a tween that had begun, so its first start values are applied again
    // rather than read anew, and OnStart does not fire a second time.
    RewindSelf(record);
    record.delayElapsed = 0.0;
    record.paused = false;
}

void TweenManager::RewindSelf(TweenRecord& record) {
    if (record.kind == TweenRecord::Kind::Sequence) {
        Rewind(record, true);
    } else if (record.kind == TweenRecord::Kind::Value && record.started) {
        ApplyAt(record, 0, 0.0);
    }
    record.completed = false;
    record.position = 0.0;
    record.completedLoops = 0;
}

void TweenManager::Goto(TweenRecord& record, double seconds) {
    if (!record.inUse || record.killed) return;
    if (record.parent != 0 || record.lockDepth > 0) {
        Log("a tween jumps only from outside its own step and not inside a sequence");
        return;
    }
    // Steps only run forwards, so a jump back goes to 0 and replays: from 5 to 2 means a rewind
    // and then 2 s of playing, with callbacks on that stretch firing again.
    if (seconds < record.position || record.completed) RewindSelf(record);
    record.delayElapsed = record.delay;
    RunStep(
        record, [&] { GotoRecord(record, std::max(0.0, seconds), false); }, true);
}

// --- Stepping ---

template <typename Fn>
void TweenManager::RunStep(TweenRecord& root, Fn&& fn, bool autoKill) {
    // The generation shows whether the same tween still sits in the slot after the callbacks; only
    // the outermost step settles.
    const std::uint32_t generation = root.generation;
    ++root.lockDepth;
    fn();
    --root.lockDepth;
    if (root.lockDepth == 0 && root.inUse && root.generation == generation) Settle(root, autoKill);
}

void TweenManager::Settle(TweenRecord& root, bool autoKill) {
    // OnKill has run in Kill, or was left out by DropOwned, so only the record remains to be
    // freed.
    if (root.killed) {
        Release(root);
        return;
    }
    if (root.targetDead && root.parent == 0) {
        // The animated object is gone: the tween dies with it, without completing.
        Kill(root, false);
        return;
    }
    if (root.pendingComplete) {
        const bool thenKill = root.pendingKill;
        // The flags are cleared first; with stopRequested still set, Aborting would end the forced
        // run at its first callback.
        root.pendingComplete = false;
        root.pendingKill = false;
        root.stopRequested = false;
        const std::uint32_t generation = root.generation;
        RunStep(
            root, [&] { ForceEnd(root); }, !thenKill && autoKill);
        if (!root.inUse || root.generation != generation) return;
        if (thenKill) {
            Kill(root, false);
            return;
        }
    }
    root.stopRequested = false;
    if (root.pendingKill) {
        root.pendingKill = false;
        Kill(root, false);
        return;
    }
    if (autoKill && root.completed && root.autoKill && root.parent == 0) Kill(root, false);
}

void TweenManager::Step(TweenRecord& record, double delta) {
    RunStep(
        record,
        [&] {
            double dt = delta;
            if (record.delayElapsed < record.delay) {
                // Time beyond the delay is played in the same frame: with 0.4 of 0.5 s waited, a
                // 0.25 s frame leaves 0.15 s for the animation.
                record.delayElapsed += dt;
                if (record.delayElapsed + kEpsilon < record.delay) return;
                dt = std::max(0.0, record.delayElapsed - record.delay);
                record.delayElapsed = record.delay;
            }
            GotoRecord(record, record.position + dt, false);
        },
        true);
}

void TweenManager::Advance(float gameDelta, float realDelta, const void* owner) {
    ++frames;
    // Tweens created by callbacks during this loop wait for the next Advance. The entry is copied
    // because such a creation may reallocate the list.
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ActiveEntry entry = active[i];
        TweenRecord& r = At(entry.index);
        if (!r.inUse || r.generation != entry.generation || r.parent != 0 || r.killed) continue;
        if (r.paused || r.completed) continue;
        // A null owner on either side matches, so unowned tweens run whichever owner is being
        // advanced.
        if (owner != nullptr && r.owner != nullptr && r.owner != owner) continue;
        double dt = (r.clock == TweenClock::Real ? realDelta : gameDelta) * static_cast<double>(r.timeScale);
        if (!(dt >= 0.0)) dt = 0.0;  // negative or NaN frame times never run a tween backwards
        Step(r, dt);
    }
    if (releasedSinceCompact > 0) {
        // Drop ended and nested entries, keeping creation order (later tweens win on shared properties).
        std::erase_if(active, [this](const ActiveEntry& e) {
            const TweenRecord& r = At(e.index);
            return !r.inUse || r.generation != e.generation || r.parent != 0;
        });
        releasedSinceCompact = 0;
    }
}

void TweenManager::GotoRecord(TweenRecord& record, double target, bool forceComplete) {
    switch (record.kind) {
        case TweenRecord::Kind::Callback:
            if (!record.completed) {
                record.started = true;
                // Set before the call, so a Complete made from within the callback finds the work
                // done.
                record.completed = true;
                if (!Fire(record, record.callback)) return;
                if (record.parent == 0) Fire(record, record.onComplete);
            }
            return;
        case TweenRecord::Kind::Value:
            GotoValue(record, target, forceComplete);
            return;
        case TweenRecord::Kind::Sequence:
            GotoSequence(record, target, forceComplete);
            return;
    }
}

void TweenManager::GotoValue(TweenRecord& r, double target, bool forceComplete) {
    if (!r.started) {
        StartValue(r);
        if (Aborting(r)) return;
    }
    // A loop without length can never bring an endless tween to an end, and the code below divides
    // by the duration.
    if (r.duration <= 0.0 && r.loops < 0) r.loops = 1;
    const bool endless = r.loops < 0;
    if (target < 0.0) target = 0.0;
    if (endless && forceComplete) {
        // Completing an endless tween ends the loop it is in.
        ApplyAt(r, r.completedLoops, 1.0);
        r.completedLoops += 1;
        r.position = r.completedLoops * r.duration;
        if (!Fire(r, r.onUpdate) || !Fire(r, r.onStepComplete)) return;
        r.completed = true;
        Fire(r, r.onComplete);
        return;
    }
    const double full = FullDuration(r);
    if (!endless && target >= full - kEpsilon) {
        // One OnStepComplete is due for each loop not yet counted: with 1 of 3 loops done, a jump
        // past the end gives 2, capped at kMaxLoopPasses. The end value and OnUpdate come once,
        // before them.
        const int crossed = r.loops - r.completedLoops;
        r.position = full;
        r.completedLoops = r.loops;
        ApplyFinal(r);
        if (!Fire(r, r.onUpdate)) return;
        for (int i = 0; i < std::min(crossed, kMaxLoopPasses); ++i) {
            if (!Fire(r, r.onStepComplete)) return;
        }
        r.completed = true;
        Fire(r, r.onComplete);
        return;
    }
    // Tweens without length have left by the branch above, so duration is above zero. A 2 s loop
    // at target 5 gives loop 2, local 1 and progress 0.5; the cap keeps the cast within int.
    const double loopIndex = std::floor(target / r.duration);
    const int loop = loopIndex > 2e9 ? 2000000000 : static_cast<int>(loopIndex);
    const double local = target - loop * r.duration;
    const int crossed = loop - r.completedLoops;
    r.completedLoops = loop;
    r.position = target;
    ApplyAt(r, loop, local / r.duration);
    if (!Fire(r, r.onUpdate)) return;
    for (int i = 0; i < std::min(crossed, kMaxLoopPasses); ++i) {
        if (!Fire(r, r.onStepComplete)) return;
    }
}

void TweenManager::GotoSequence(TweenRecord& r, double target, bool forceComplete) {
    if (!r.started) {
        r.started = true;
        if (!r.startFired) {
            r.startFired = true;
            if (!Fire(r, r.onStart)) return;
        }
    }
    const double dur = r.duration;
    int loops = r.loops;
    if (dur <= 0.0 && loops < 0) loops = 1;  // an empty endless sequence would spin without end
    if (forceComplete && loops < 0) loops = r.completedLoops + 1;
    const bool endless = loops < 0;
    const double full = endless ? kInfinity : dur * loops;
    if (target < r.position) target = r.position;
    if (!endless && target >= full - kEpsilon) target = full;

    double cur = r.position;
    int passes = 0;
    while (true) {
        const double loopStart = r.completedLoops * dur;
        const double loopEnd = loopStart + dur;
        const bool backward = r.loopType == LoopType::Yoyo && (r.completedLoops & 1) != 0;
        if (target < loopEnd) {
            RunSegment(r, cur - loopStart, target - loopStart, backward);
            if (Aborting(r)) return;
            r.position = target;
            Fire(r, r.onUpdate);
            return;
        }
        RunSegment(r, cur - loopStart, dur, backward);
        if (Aborting(r)) return;
        r.completedLoops += 1;
        cur = loopEnd;
        r.position = cur;
        if (!endless && r.completedLoops >= loops) {
            r.position = full;
            if (!Fire(r, r.onUpdate) || !Fire(r, r.onStepComplete)) return;
            r.completed = true;
            Fire(r, r.onComplete);
            return;
        }
        if (!Fire(r, r.onStepComplete)) return;
        // The next pass: a restart puts every child back to its start; a yoyo pass plays them back.
        Rewind(r, r.loopType != LoopType::Yoyo);
        // After kMaxLoopPasses passes in one step, most of the rest is skipped without running
        // children or firing callbacks: at 64 in a 1 s loop with target 1000, skip is 935 and play
        // resumes at 999. A finite sequence keeps its last loop, which has to complete it.
        if (++passes >= kMaxLoopPasses && dur > 0.0) {
            double skip = std::floor((target - cur) / dur) - 1.0;
            if (!endless) skip = std::min(skip, static_cast<double>(loops - r.completedLoops - 1));
            if (skip > 0.0) {
                r.completedLoops += static_cast<int>(skip);
                cur += skip * dur;
                r.position = cur;
            }
            passes = 0;
        }
    }
}

void TweenManager::RunSegment(TweenRecord& seq, double from, double to, bool backward) {
    if (!backward) {
        // Children keep their own position, so from is not needed going forwards. completed makes
        // each child finish once per pass until Rewind clears it.
        for (std::size_t i = 0; i < seq.children.size(); ++i) {
            const TweenRecord::Child entry = seq.children[i];
            if (entry.start > to) break;  // children are kept in start order
            TweenRecord* c = ChildRecord(entry);
            if (c == nullptr || c->killed || c->completed) continue;
            if (c->kind == TweenRecord::Kind::Callback) {
                c->started = true;
                c->completed = true;
                if (!Fire(seq, c->callback)) return;
                continue;
            }
            // A child the frame jumped over gets its full length here and so completes: 2 s
            // starting at 1 with to = 4 clamps 3 to 2.
            const double childTarget = std::clamp(to - entry.start, 0.0, FullDuration(*c));
            GotoRecord(*c, childTarget, false);
            // Only a stop of the whole sequence ends the pass; a child that was killed alone is
            // skipped from then on.
            if (Aborting(seq)) return;
        }
        return;
    }
    // Played backwards: children are set to where the mirrored time puts them; callbacks stay quiet.
    const double fromV = seq.duration - from;
    // In a 5 s sequence a segment from 0 to 1 covers 5 down to 4.
    const double toV = seq.duration - to;
    // Goes from last to first, so on a property shared by several children the earliest child's
    // value is the one that stays.
    for (std::size_t i = seq.children.size(); i > 0; --i) {
        const TweenRecord::Child entry = seq.children[i - 1];
        TweenRecord* c = ChildRecord(entry);
        if (c == nullptr || c->killed || c->kind == TweenRecord::Kind::Callback) continue;
        const double cf = FullDuration(*c);
        // Children wholly outside the stretch are left as they are. One that begins inside it is
        // clamped to 0 and so returns to its start value.
        if (entry.start + cf < toV || entry.start > fromV) continue;
        Evaluate(*c, std::clamp(toV - entry.start, 0.0, cf));
    }
}

// Sets a record to a position without firing callbacks or touching completed and completedLoops;
// backward passes use it. A record that never started has no start values, so it is left alone.
void TweenManager::Evaluate(TweenRecord& r, double position) {
    if (!r.started) return;
    r.position = position;
    if (r.kind == TweenRecord::Kind::Value) {
        const double full = FullDuration(r);
        // At the very end the floor below would name a loop past the last one: 4 s into two loops
        // of 2 s gives loop 2.
        if (r.duration <= 0.0 || position >= full) {
            ApplyFinal(r);
            return;
        }
        const int loop = static_cast<int>(std::floor(position / r.duration));
        ApplyAt(r, loop, (position - loop * r.duration) / r.duration);
        return;
    }
    if (r.kind == TweenRecord::Kind::Sequence) {
        const double local = r.duration > 0.0 ? std::fmod(position, r.duration) : 0.0;
        for (std::size_t i = r.children.size(); i > 0; --i) {
            TweenRecord* c = ChildRecord(r.children[i - 1]);
            if (c == nullptr || c->killed || c->kind == TweenRecord::Kind::Callback) continue;
            Evaluate(*c, std::clamp(local - r.children[i - 1].start, 0.0, FullDuration(*c)));
        }
    }
}

// Makes the children ready for another pass. started is kept, so values read in the first pass
// serve again. The order is last to first, so on a shared property the first child's start value
// is the one left. A yoyo passes applyStart as false, because its next pass carries on from the
// values now shown.
void TweenManager::Rewind(TweenRecord& seq, bool applyStart) {
    for (std::size_t i = seq.children.size(); i > 0; --i) {
        TweenRecord* c = ChildRecord(seq.children[i - 1]);
        if (c == nullptr) continue;
        if (c->kind == TweenRecord::Kind::Sequence) {
            Rewind(*c, applyStart);
        } else if (applyStart && c->kind == TweenRecord::Kind::Value && c->started && !c->killed) {
            ApplyAt(*c, 0, 0.0);
        }
        c->completed = false;
        c->position = 0.0;
        c->completedLoops = 0;
    }
}

// --- Values ---

void TweenManager::StartValue(TweenRecord& r) {
    r.started = true;
    glm::dvec4 current(0.0);
    const bool haveCurrent = Read(r, current);
    // Without a getter the explicit start stands in for the current value; with neither it is
    // zero.
    if (!haveCurrent && r.hasExplicitStart) current = r.from;
    auto masked = [&r](const glm::dvec4& a, const glm::dvec4& b) {
        glm::dvec4 out = a;
        for (int i = 0; i < 4; ++i) {
            // Axes outside the mask keep the first argument's value, so their change comes out as
            // zero.
            if ((r.axisMask >> i) & 1u) out[i] = b[i];
        }
        return out;
    };
    if (r.shake) {
        r.from = current;
        r.to = current;
    } else if (r.endIsCurrent) {
        // With the property at 10, a relative From of -3 starts at 7 and ends at 10.
        glm::dvec4 start = r.hasExplicitStart ? r.from : r.to;
        if (r.relative) start = current + start;
        r.from = masked(current, start);
        r.to = current;
    } else {
        if (!r.hasExplicitStart) r.from = current;
        if (r.relative) r.to = r.from + r.to;
        r.to = masked(r.from, r.to);
    }
    if (r.valueType == TweenRecord::ValueType::Int) {
        r.from = glm::round(r.from);
        r.to = glm::round(r.to);
    }
    r.change = r.to - r.from;
    // 350 to 10 is a change of -340, wrapped to 20, so the turn goes through 360.
    if (r.isRotation && r.rotateMode == RotateMode::Shortest) {
        for (int i = 0; i < 4; ++i) r.change[i] = WrapHalfTurn(r.change[i]);
    }
    if (!r.startFired) {
        r.startFired = true;
        Fire(r, r.onStart);
    }
}

double TweenManager::EaseOf(const TweenRecord& r, double u) const {
    if (r.ease == Ease::Custom) return r.customEase ? r.customEase(static_cast<float>(u)) : u;
    return Easing::Evaluate(r.ease, static_cast<float>(u), r.overshoot, r.period);
}

glm::dvec4 TweenManager::ShakeOffset(const TweenRecord& r, double u) const {
    // Points alternate side to side with a random shortfall, shrinking towards the end when fading;
    // the wobble starts and ends on the rest value.
    const int points = std::max(1, r.vibrato);
    // The inner points 1 to vibrato are offsets and the two ends are rest: vibrato 3 makes 4
    // segments.
    const int segments = points + 1;
    const double x = std::clamp(u, 0.0, 1.0) * segments;
    const int k = std::min(static_cast<int>(x), segments - 1);
    const double f = x - k;
    const double spread = std::clamp(static_cast<double>(r.randomness), 0.0, 180.0) / 180.0;
    auto point = [&](int n) {
        glm::dvec4 p(0.0);
        if (n <= 0 || n >= segments) return p;
        const double side = (n & 1) ? 1.0 : -1.0;
        const double fade = r.fadeOut ? 1.0 - static_cast<double>(n - 1) / segments : 1.0;
        for (int a = 0; a < 4; ++a) {
            // A randomness of 90 gives a spread of 0.5, so before fading each axis reaches between
            // half and all of its strength.
            p[a] = r.shakeStrength[a] * side * fade * (1.0 - spread * Unit(r.seed, n, a));
        }
        return p;
    };
    return point(k) * (1.0 - f) + point(k + 1) * f;
}

void TweenManager::ApplyAt(TweenRecord& r, int loop, double u) {
    // Time is mirrored before easing, so odd loops retrace the same curve: 0.25 becomes 0.75.
    if (r.loopType == LoopType::Yoyo && (loop & 1) != 0) u = 1.0 - u;
    const double e = EaseOf(r, u);
    if (r.shake) {
        Write(r, r.from + ShakeOffset(r, e));
        return;
    }
    glm::dvec4 base = r.from;
    // Each loop starts one full change further on: from 0 by 10, loop 2 at half way gives 25.
    if (r.loopType == LoopType::Incremental) base += r.change * static_cast<double>(loop);
    Write(r, base + r.change * e);
}

void TweenManager::ApplyFinal(TweenRecord& r) {
    // Standard easings end on the exact end value; a custom curve ends where the curve ends.
    const int loops = std::max(1, r.loops);
    if (r.shake) {
        Write(r, r.from);
    } else if (r.ease == Ease::Custom) {
        ApplyAt(r, loops - 1, 1.0);
    } else if (r.loopType == LoopType::Yoyo) {
        Write(r, (loops & 1) ? r.to : r.from);
    } else if (r.loopType == LoopType::Incremental && loops > 1) {
        Write(r, r.from + r.change * static_cast<double>(loops));
    } else {
        // to is written as given, so a shortest turn from 350 to 10 ends on 10, not on the 370
        // that from + change gives.
        Write(r, r.to);
    }
}

bool TweenManager::Read(TweenRecord& r, glm::dvec4& out) {
    if (r.property != nullptr) {
        // The liveness test must come before the object is read or written. Settle later kills a
        // top-level tween whose target is dead; in a sequence the child just stops writing.
        if (r.property->alive != nullptr && !r.property->alive(r.object, r.token)) {
            r.targetDead = true;
            return false;
        }
        glm::vec4 value(0.0f);
        r.property->get(r.object, value);
        out = glm::dvec4(value);
        return true;
    }
    switch (r.valueType) {
        case TweenRecord::ValueType::Float:
            if (!r.getFloat) return false;
            out.x = r.getFloat();
            return true;
        case TweenRecord::ValueType::Int:
            if (!r.getInt) return false;
            out.x = r.getInt();
            return true;
        case TweenRecord::ValueType::Vector:
            if (!r.getVector) return false;
            out = glm::dvec4(r.getVector());
            return true;
    }
    return false;
}

void TweenManager::Write(TweenRecord& r, const glm::dvec4& value) {
    if (r.targetDead) return;
    if (r.property != nullptr) {
        if (r.property->alive != nullptr && !r.property->alive(r.object, r.token)) {
            r.targetDead = true;
            return;
        }
        glm::vec4 out(value);
        if ((r.axisMask & 0xF) != 0xF) {
            glm::vec4 live(0.0f);
            // Axes outside the mask are read fresh at each write, so separate tweens can drive x
            // and y of one property without undoing each other.
            r.property->get(r.object, live);
            for (int i = 0; i < 4; ++i) {
                if (((r.axisMask >> i) & 1u) == 0) out[i] = live[i];
            }
        }
        r.property->set(r.object, out);
        return;
    }
    switch (r.valueType) {
        case TweenRecord::ValueType::Float:
            if (r.setFloat) r.setFloat(static_cast<float>(value.x));
            return;
        case TweenRecord::ValueType::Int:
            if (r.setInt) r.setInt(static_cast<int>(std::lround(value.x)));
            return;
        case TweenRecord::ValueType::Vector: {
            if (!r.setVector) return;
            glm::vec4 out(value);
            if ((r.axisMask & 0xF) != 0xF && r.getVector) {
                const glm::vec4 live = r.getVector();
                for (int i = 0; i < 4; ++i) {
                    if (((r.axisMask >> i) & 1u) == 0) out[i] = live[i];
                }
            }
            r.setVector(out);
            return;
        }
    }
}

// --- Whole-library operations ---

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    // Tweens that OnKill or completion callbacks create lie beyond this count and survive. The
    // entry is copied since the list may reallocate meanwhile.
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count && i < active.size(); ++i) {
        const ActiveEntry entry = active[i];
        TweenRecord& r = At(entry.index);
        if (!r.inUse || r.generation != entry.generation || r.parent != 0 || r.killed) continue;
        Kill(r, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillTarget(const void* key, bool complete) {
    // Keeps a null key from sweeping up tweens whose own key is null.
    if (key == nullptr) return 0;
    int killed = 0;
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count && i < active.size(); ++i) {
        const ActiveEntry entry = active[i];
        TweenRecord& r = At(entry.index);
        if (!r.inUse || r.generation != entry.generation || r.parent != 0 || r.killed) continue;
        if (r.targetKey != key) continue;
        Kill(r, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::CompleteAll() {
    int done = 0;
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count && i < active.size(); ++i) {
        const ActiveEntry entry = active[i];
        TweenRecord& r = At(entry.index);
        if (!r.inUse || r.generation != entry.generation || r.parent != 0 || r.killed || r.completed)
            continue;
        Complete(r);
        ++done;
    }
    return done;
}

// Fires no OnKill and no OnComplete. A sequence takes its children along whatever their owner.
int TweenManager::DropOwned(const void* owner) {
    int dropped = 0;
    for (const ActiveEntry& entry : active) {
        TweenRecord& r = At(entry.index);
        if (!r.inUse || r.generation != entry.generation || r.parent != 0 || r.owner != owner) continue;
        if (r.lockDepth > 0) {
            MarkKilled(r);  // freed when its step unwinds
        } else {
            Release(r);
        }
        ++dropped;
    }
    return dropped;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto& e : active) {
        const TweenRecord& r = At(e.index);
        // Paused tweens and completed ones kept by auto-kill off still count.
        if (r.inUse && r.generation == e.generation && r.parent == 0 && !r.killed) ++n;
    }
    return n;
}

int TweenManager::PlayingCount() const {
    int n = 0;
    for (const auto& e : active) {
        const TweenRecord& r = At(e.index);
        if (r.inUse && r.generation == e.generation && r.parent == 0 && !r.killed && !r.paused &&
            !r.completed)
            ++n;
    }
    return n;
}

}  // namespace Engine
