#pragma once
// NativeAd: one native advert handed out by the native placement: its texts, and the populate helper
// that lays its view over the game at the rectangles the game gives.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ads/AdSlot.h"
#include "platform/ads/HouseCreative.h"

namespace Platform::Ads {

class AdSdk;
class NativePopulateHelper;

// The advert's texts as the SDK reports them.
struct NativeAdData {
    std::string advertiserName, headline, linkDescription, sponsoredTranslation, adTranslation,
        promotedTranslation, body, callToAction, socialContext, adChoicesImageUrl, adChoicesText,
        adChoicesLinkUrl;
};

class NativeAd : public std::enable_shared_from_this<NativeAd> {
  public:
    NativeAd(AdSdk& sdk, std::shared_ptr<AdSlot> slot, HouseCreative creative);

    // Nothing once destroyed.
    std::optional<NativeAdData> getNativeAdData() const;
    bool isLoaded() const;
    bool hasIcon() const;
    std::unique_ptr<NativePopulateHelper> createPopulateHelper();
    void destroy();
    // Swaps in the next creative of the placement's rotation.
    void reload();

    HouseCreative Creative() const;
    AdSdk& Sdk() const { return sdk_; }
    const std::shared_ptr<AdSlot>& Slot() const { return slot_; }

  private:
    AdSdk& sdk_;
    std::shared_ptr<AdSlot> slot_;
    // The bridge destroys and reloads on the SDK thread while the game reads on the main thread.
    mutable std::mutex mutex_;
    HouseCreative creative_;
    bool destroyed_ = false;
};

}  // namespace Platform::Ads
