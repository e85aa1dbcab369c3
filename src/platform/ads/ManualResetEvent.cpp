/*
 * Lets threads wait for a flag that stays set until Reset, so one Set releases all current waiters
 * and later ones pass straight through.
 */
#include "platform/ads/ManualResetEvent.h"

namespace Platform::Ads {

void ManualResetEvent::Set() {
    {
        std::lock_guard lock(mutex_);
        set_ = true;
    }
    cv_.notify_all();
}

void ManualResetEvent::Reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
}

bool ManualResetEvent::IsSet() const {
    std::lock_guard lock(mutex_);
    return set_;
}

void ManualResetEvent::WaitOne() {
    std::unique_lock lock(mutex_);
    // The predicate covers a flag set beforehand as well as spurious wakeups.
    cv_.wait(lock, [this] { return set_; });
}

bool ManualResetEvent::WaitOne(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // False means the flag was still unset at the timeout; a zero timeout simply polls.
    return cv_.wait_for(lock, timeout, [this] { return set_; });
}

}  // namespace Platform::Ads
