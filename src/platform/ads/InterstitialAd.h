#pragma once
// InterstitialAd: a named interstitial placement of the SDK. Loading once keeps one loaded from then
// on; the AdManager shows it by name.
#include <memory>
#include <string>

#include "platform/ads/AdSlot.h"
#include "platform/ads/InterstitialAdListener.h"

namespace Platform::Ads {

class AdSdk;

class InterstitialAd {
  public:
    InterstitialAd(AdSdk& sdk, const std::string& name);
    ~InterstitialAd();
    void load(std::shared_ptr<InterstitialAdListener> listener);
    bool isLoaded() const;
    const std::shared_ptr<AdSlot>& Slot() const { return slot_; }

  private:
    AdSdk& sdk_;
    std::shared_ptr<AdSlot> slot_;
};

// Turns slot events into calls on an interstitial listener (also used by the app-open advert).
SlotSink MakeInterstitialSink(std::weak_ptr<InterstitialAdListener> listener);

}  // namespace Platform::Ads
