#pragma once
// NativeAdPlacement: the SDK's native placement: keeps one native advert loaded and hands it out as a
// NativeAd, which the game lays out over its own panel.
#include <memory>
#include <string>

#include "platform/ads/AdSlot.h"
#include "platform/ads/NativeAdListener.h"

namespace Platform::Ads {

class AdSdk;
class NativeAd;

class NativeAdPlacement {
  public:
    NativeAdPlacement(AdSdk& sdk, const std::string& name);
    ~NativeAdPlacement();
    void load(std::shared_ptr<NativeAdListener> listener);
    bool isLoaded() const;
    // The loaded advert, or null; the placement then loads the next.
    std::shared_ptr<NativeAd> getFirstValidAd();

  private:
    AdSdk& sdk_;
    std::shared_ptr<AdSlot> slot_;
};

}  // namespace Platform::Ads
