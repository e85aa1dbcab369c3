#pragma once
// InterstitialAdListener: what the SDK tells about an interstitial (and an app-open advert). Called on
// the SDK's callback thread.
#include <string>

#include "platform/ads/AdKind.h"

namespace Platform::Ads {

class InterstitialAdListener {
  public:
    virtual ~InterstitialAdListener() = default;
    virtual void onSuccess(const AdRef& ad) = 0;
    virtual void onFailure(const AdRef& ad) = 0;
    virtual void onShow(const AdRef& ad, const std::string& source, const std::string& id) = 0;
    virtual void onClick(const AdRef& ad) = 0;
    virtual void onDismiss(const AdRef& ad) = 0;
};

}  // namespace Platform::Ads
