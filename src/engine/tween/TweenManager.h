#pragma once
// TweenManager: owns every tween record in a pool of fixed pages and advances the playing tweens once
// per frame, in the order they were created. The frame loop calls Advance between routines and late
// updates; game code mostly goes through Tween handles and the Tweens factories instead. Records are
// reused, so a steady stream of tweens allocates nothing once the pool has grown to its peak.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace Engine {

class TweenManager {
  public:
    // The one manager of the process (all tweens run on the main thread).
    static TweenManager& Instance();

    // Moves every playing tween on: gameDelta follows the time scale, realDelta does not. With an
    // owner (a scene) only the tweens made under it move, and those made with no scene current.
    void Advance(float gameDelta, float realDelta, const void* owner = nullptr);
    // Frees the tweens made under owner without running any callback (the owner is going away).
    int DropOwned(const void* owner);
    // Kills every tween, optionally completing each first; returns how many were killed.
    int KillAll(bool complete = false);
    // Kills the top-level tweens whose target is key (a sequence only when its target was set).
    int KillTarget(const void* key, bool complete = false);
    // Completes every playing top-level tween.
    int CompleteAll();
    // Top-level tweens that are active / playing.
    int ActiveCount() const;
    int PlayingCount() const;
    // Records ever made (the pool's size); it only grows to the peak of tweens alive at once.
    std::size_t PoolSize() const { return pages.size() * kPageSize; }
    // The steps taken by Advance so far (tests and benchmarks).
    std::uint64_t Frames() const { return frames; }

    // --- For the library's own classes ---
    TweenRecord* Lookup(const Tween& tween);
    const TweenRecord* Lookup(const Tween& tween) const;
    // A fresh record playing at top level, and its handle.
    Tween Create(TweenRecord::Kind kind, TweenRecord*& record);
    Sequence CreateSequence();
    // Adds a tween to a sequence at a time; false (logged) when it cannot belong there.
    bool AddChild(TweenRecord& sequence, const Tween& child, double start);
    bool AddCallbackChild(TweenRecord& sequence, std::function<void()> callback, double start);
    // Moves every child later (prepending) and stretches the sequence.
    void ShiftChildren(TweenRecord& sequence, double by);
    // Parents stretch when a child's length grows after it was placed.
    void GrowParents(TweenRecord& record);
    double FullDuration(const TweenRecord& record) const;
    void Kill(TweenRecord& record, bool complete);
    void Complete(TweenRecord& record);
    void Restart(TweenRecord& record);
    void Goto(TweenRecord& record, double seconds);
    // One warning line through the engine log.
    static void Log(const char* message);

  private:
    static constexpr std::size_t kPageSize = 64;
    struct ActiveEntry {
        std::uint32_t index;
        std::uint32_t generation;
    };

    TweenRecord& At(std::uint32_t slot) { return (*pages[(slot - 1) / kPageSize])[(slot - 1) % kPageSize]; }
    const TweenRecord& At(std::uint32_t slot) const {
        return (*pages[(slot - 1) / kPageSize])[(slot - 1) % kPageSize];
    }
    std::uint32_t SlotOf(const TweenRecord& record) const;
    TweenRecord* ChildRecord(const TweenRecord::Child& child);
    TweenRecord& Root(TweenRecord& record);
    bool Aborting(TweenRecord& record);
    bool Fire(TweenRecord& record, const std::function<void()>& callback);

    std::uint32_t Allocate();
    void Release(TweenRecord& record);
    void MarkKilled(TweenRecord& record);

    // Runs fn with the root locked, then settles what the step asked for (complete, kill, auto-kill).
    template <typename Fn>
    void RunStep(TweenRecord& root, Fn&& fn, bool autoKill);
    void Settle(TweenRecord& root, bool autoKill);
    void ForceEnd(TweenRecord& record);
    void RewindSelf(TweenRecord& record);
    void Step(TweenRecord& record, double delta);

    void GotoRecord(TweenRecord& record, double target, bool forceComplete);
    void GotoValue(TweenRecord& record, double target, bool forceComplete);
    void GotoSequence(TweenRecord& record, double target, bool forceComplete);
    void RunSegment(TweenRecord& sequence, double from, double to, bool backward);
    void Evaluate(TweenRecord& record, double position);
    void Rewind(TweenRecord& record, bool applyStart);

    void StartValue(TweenRecord& record);
    void ApplyAt(TweenRecord& record, int loop, double u);
    void ApplyFinal(TweenRecord& record);
    bool Read(TweenRecord& record, glm::dvec4& out);
    void Write(TweenRecord& record, const glm::dvec4& value);
    double EaseOf(const TweenRecord& record, double u) const;
    glm::dvec4 ShakeOffset(const TweenRecord& record, double u) const;

    std::vector<std::unique_ptr<std::array<TweenRecord, kPageSize>>> pages;
    std::vector<std::uint32_t> freeSlots;
    std::vector<ActiveEntry> active;
    std::uint64_t frames = 0;
    std::uint32_t seedCounter = 0;
    std::size_t releasedSinceCompact = 0;
};

}  // namespace Engine
