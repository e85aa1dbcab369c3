#pragma once
// BannerAdListener: the proxy the SDK calls for the banner view; logs, then raises the events.
#include "platform/ads/AdViewListener.h"
#include "services/IBannerAdListener.h"

namespace Nimbrel {

class BannerAdListener : public IBannerAdListener, public Platform::Ads::AdViewListener {
  public:
    void onSuccess(const Platform::Ads::AdRef& ad) override;
    void onFailure(const Platform::Ads::AdRef& ad) override;
    void onClick(const Platform::Ads::AdRef& ad) override;
};

}  // namespace Nimbrel
