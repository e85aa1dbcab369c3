#pragma once
// RewardedAdListener: what the SDK tells about a rewarded advert, the reward included. Called on the
// SDK's callback thread.
#include <string>

#include "platform/ads/AdKind.h"

namespace Platform::Ads {

class RewardedAdListener {
  public:
    virtual ~RewardedAdListener() = default;
    virtual void onSuccess(const AdRef& ad) = 0;
    virtual void onFailure(const AdRef& ad) = 0;
    virtual void onShow(const AdRef& ad, const std::string& source, const std::string& id) = 0;
    virtual void onFinishWithReward(const AdRef& ad) = 0;
    virtual void onClick(const AdRef& ad) = 0;
    virtual void onDismiss(const AdRef& ad) = 0;
};

}  // namespace Platform::Ads
