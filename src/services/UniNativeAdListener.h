#pragma once
// UniNativeAdListener: the proxy the SDK calls for native adverts; raises the events of the same names.
#include "platform/ads/NativeAdListener.h"
#include "services/IUniNativeAdListener.h"

namespace Nimbrel {

class UniNativeAdListener : public IUniNativeAdListener, public Platform::Ads::NativeAdListener {
  public:
    void onSuccess(const Platform::Ads::AdRef& ad) override;
    void onFailure(const Platform::Ads::AdRef& ad, const std::string& errorMessage) override;
    void onClick(const Platform::Ads::AdRef& ad) override;
    void onShow(const Platform::Ads::AdRef& ad) override;
    void onMediaDownloaded(const Platform::Ads::AdRef& ad) override;
};

}  // namespace Nimbrel
