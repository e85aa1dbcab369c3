/*
 * Counts level time through a callback that the scene's updater runs each frame. Starting and
 * resetting both hook that callback and zero the time, differing only in the flag that lets ticks
 * count. Pausing clears just the flag, so the time stays readable.
 */
#include "ui/timer/TimeSystem.h"

#include "engine/core/Time.h"
#include "ui/common/GlobalUpdater.h"

namespace Tarnwick {

void TimeSystem::StartTimer() {
    EnsureTicking();
    m_Time = 0.0f;
    canTick = true;
}

void TimeSystem::ResetTimer() {
    EnsureTicking();
    m_Time = 0.0f;
    canTick = false;
}

void TimeSystem::PauseTimer() {
    canTick = false;
}

std::int32_t TimeSystem::TimerTime() {
    return static_cast<std::int32_t>(m_Time);
}

void TimeSystem::Tick(float deltaTime) {
    if (canTick && deltaTime > 0.0f) m_Time += deltaTime;
}

void TimeSystem::EnsureTicking() {
    Quillon::Common::GlobalUpdater* current = Quillon::Common::GlobalUpdater::Current();
    // A new scene's updater fails this match and gets its own hook; hooking the same one twice
    // would count each frame double.
    if (current != nullptr && hookedUpdater.Get() == current) return;
    Quillon::Common::GlobalUpdater::Register([] { TimeSystem::I().Tick(Engine::Time::DeltaTime()); });
    hookedUpdater = Engine::Ref<Quillon::Common::GlobalUpdater>(Quillon::Common::GlobalUpdater::Current());
}

}  // namespace Tarnwick
