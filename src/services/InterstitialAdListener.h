#pragma once
// InterstitialAdListener: the proxy the SDK calls for an interstitial (and the app-open advert); each
// callback writes its log line, then raises the matching event, on the SDK's callback thread.
#include "platform/ads/InterstitialAdListener.h"
#include "services/IInterstitialAdListener.h"

namespace Nimbrel {

class InterstitialAdListener : public IInterstitialAdListener, public Platform::Ads::InterstitialAdListener {
  public:
    void onSuccess(const Platform::Ads::AdRef& ad) override;
    void onFailure(const Platform::Ads::AdRef& ad) override;
    void onShow(const Platform::Ads::AdRef& ad, const std::string& source, const std::string& id) override;
    void onClick(const Platform::Ads::AdRef& ad) override;
    void onDismiss(const Platform::Ads::AdRef& ad) override;
};

}  // namespace Nimbrel
