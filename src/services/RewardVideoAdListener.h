#pragma once
// RewardVideoAdListener: the proxy the SDK calls for the rewarded advert; logs, then raises the events.
#include "platform/ads/RewardedAdListener.h"
#include "services/IRewardVideoAdListener.h"

namespace Nimbrel {

class RewardVideoAdListener : public IRewardVideoAdListener, public Platform::Ads::RewardedAdListener {
  public:
    void onSuccess(const Platform::Ads::AdRef& ad) override;
    void onFailure(const Platform::Ads::AdRef& ad) override;
    void onShow(const Platform::Ads::AdRef& ad, const std::string& source, const std::string& id) override;
    void onFinishWithReward(const Platform::Ads::AdRef& ad) override;
    void onClick(const Platform::Ads::AdRef& ad) override;
    void onDismiss(const Platform::Ads::AdRef& ad) override;
};

}  // namespace Nimbrel
