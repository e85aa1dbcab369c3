#pragma once
// NativeAdContainer: what one native advert wrapper holds on the SDK's side: the SDK's advert object,
// the SDK it came from, and the view the SDK populated over the game (touched on the SDK thread only).
#include <memory>

namespace Platform::Ads {
class AdSdk;
class NativeAd;
class NativeAdView;
}  // namespace Platform::Ads

namespace Nimbrel {

class UniNativeAdBase;

class NativeAdContainer {
  public:
    NativeAdContainer(UniNativeAdBase* owner, std::shared_ptr<Platform::Ads::NativeAd> bridged,
                      Platform::Ads::AdSdk* ctx)
        : nativeAd(owner), bridgedNativeAd(std::move(bridged)), context(ctx) {}

    UniNativeAdBase* nativeAd;
    std::shared_ptr<Platform::Ads::NativeAd> bridgedNativeAd;
    Platform::Ads::AdSdk* context;
    std::shared_ptr<Platform::Ads::NativeAdView> adview;
};

}  // namespace Nimbrel
