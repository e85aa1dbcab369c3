#pragma once
// AppOpenAd: the full-screen advert shown when the player comes back to the game. Its events go to an
// interstitial listener.
#include <memory>
#include <string>

#include "platform/ads/AdSlot.h"
#include "platform/ads/InterstitialAdListener.h"

namespace Platform::Ads {

class AdSdk;

class AppOpenAd {
  public:
    AppOpenAd(AdSdk& sdk, const std::string& unitId, std::shared_ptr<InterstitialAdListener> listener);
    ~AppOpenAd();
    void fetchAd();
    bool isAdAvailable() const;
    // Shows the fetched advert; false when there is none (a new one is then fetched).
    bool showAdIfAvailable();
    const std::string& UnitId() const { return unitId_; }

  private:
    AdSdk& sdk_;
    std::string unitId_;
    std::shared_ptr<AdSlot> slot_;
    std::weak_ptr<InterstitialAdListener> listener_;
};

}  // namespace Platform::Ads
