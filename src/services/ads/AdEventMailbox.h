#pragma once
// AdEventMailbox: carries the SDK's listener events from its callback thread to the main thread. The
// SDK raises events on its own thread, but what they cause (paying a reward, lowering the blocker)
// touches the scene, so handlers only post here and the ad manager takes them, in order, at the start
// of the next frame. Shared by the handlers and the manager, so a late event after the manager is
// gone lands in a box nobody reads instead of in freed memory.
#include <mutex>
#include <vector>

namespace Tarnwick::Manager {

class AdEventMailbox {
  public:
    enum class Kind { InterstitialDismissed, RewardEarned, RewardDismissed };

    void Post(Kind kind) {
        std::lock_guard lock(mutex_);
        events_.push_back(kind);
    }
    std::vector<Kind> Take() {
        std::lock_guard lock(mutex_);
        std::vector<Kind> taken;
        taken.swap(events_);
        return taken;
    }

  private:
    std::mutex mutex_;
    std::vector<Kind> events_;
};

}  // namespace Tarnwick::Manager
