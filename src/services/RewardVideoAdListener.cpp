/*
 * Passes the SDK's rewarded-advert callbacks on as events, synchronously and with this proxy as
 * sender. Only the load results are logged, and only onShow carries data, the source and id.
 */
#include "services/RewardVideoAdListener.h"

#include "platform/device/Log.h"

namespace Nimbrel {

void RewardVideoAdListener::onSuccess(const Platform::Ads::AdRef&) {
    Platform::Log::Info("reward ad loaded");
    OnSuccess.Raise(this, {});
}

void RewardVideoAdListener::onFailure(const Platform::Ads::AdRef&) {
    Platform::Log::Info("reward ad failed to load");
    OnFailure.Raise(this, {});
}

void RewardVideoAdListener::onShow(const Platform::Ads::AdRef&, const std::string& source,
                                   const std::string& id) {
    OnShow.Raise(this, AdLoadedEventArgs{source, id});
}

// Separate from onDismiss, whose event says nothing about a reward, so code that grants one should
// subscribe here.
void RewardVideoAdListener::onFinishWithReward(const Platform::Ads::AdRef&) {
    OnFinishWithReward.Raise(this, {});
}

void RewardVideoAdListener::onClick(const Platform::Ads::AdRef&) {
    OnClick.Raise(this, {});
}

void RewardVideoAdListener::onDismiss(const Platform::Ads::AdRef&) {
    OnDismiss.Raise(this, {});
}

}  // namespace Nimbrel
