/*
 * Counts configuration updates and announces each to the registered listener. The count and the
 * listener are accessed under the SDK's lock, while the notification is queued as an event.
 */
#include "platform/ads/ConfigCenter.h"

#include "platform/ads/AdSdk.h"

namespace Platform::Ads {

void ConfigCenter::setOnConfigCenterUpdateListener(std::shared_ptr<ConfigUpdateListener> listener) {
    sdk_.Locked([&] { listener_ = listener; });
}

void ConfigCenter::ApplyUpdate() {
    sdk_.Locked([&] { ApplyUpdateLocked(); });
}

void ConfigCenter::ApplyUpdateLocked() {
    ++updates_;
    // The listener is captured as it is now, so registering another one later does not redirect a
    // queued event.
    sdk_.QueueEventLocked([listener = listener_] {
        if (auto l = listener.lock()) l->onConfigCenterUpdated();
    });
}

int ConfigCenter::UpdatesApplied() const {
    return const_cast<AdSdk&>(sdk_).Locked([&] { return updates_; });
}

}  // namespace Platform::Ads
