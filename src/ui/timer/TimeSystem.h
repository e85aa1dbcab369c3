#pragma once
// TimeSystem: the level timer. It counts game seconds while running, so analytics can report how long
// a level took in whole seconds. Every frame while it runs, the frame's game time is added.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace Quillon::Common {
class GlobalUpdater;
}

namespace Tarnwick {

class TimeSystem : public Quillon::Common::Singleton<TimeSystem> {
  public:
    // From 0, running.
    void StartTimer();
    // Back to 0, stopped.
    void ResetTimer();
    // Stops where it is.
    void PauseTimer();
    // Whole seconds counted (truncated).
    std::int32_t TimerTime();
    // Adds one frame's game time while running (the per-frame hook calls it).
    void Tick(float deltaTime);

    bool canTick = false;
    float m_Time = 0.0f;

  private:
    friend class Quillon::Common::Singleton<TimeSystem>;
    TimeSystem() = default;
    // Hooks the timer into the frame of the current scene's updater (again after a new scene).
    void EnsureTicking();
    Engine::Ref<Quillon::Common::GlobalUpdater> hookedUpdater;
};

}  // namespace Tarnwick
