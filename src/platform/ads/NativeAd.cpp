/*
 * Guards one advert's creative and its destroyed flag with a single mutex and hands out copies, so
 * a reload on another thread can't change a text while it is being read. Once destroy() has run,
 * nothing here clears the flag.
 */
#include "platform/ads/NativeAd.h"

#include "platform/ads/AdSdk.h"
#include "platform/ads/NativePopulateHelper.h"

namespace Platform::Ads {

NativeAd::NativeAd(AdSdk& sdk, std::shared_ptr<AdSlot> slot, HouseCreative creative)
    : sdk_(sdk), slot_(std::move(slot)), creative_(std::move(creative)) {}

HouseCreative NativeAd::Creative() const {
    std::lock_guard lock(mutex_);
    return creative_;
}

std::optional<NativeAdData> NativeAd::getNativeAdData() const {
    std::lock_guard lock(mutex_);
    if (destroyed_) return std::nullopt;
    NativeAdData d;
    d.advertiserName = creative_.advertiser;
    d.headline = creative_.title;
    d.body = creative_.body;
    d.callToAction = creative_.callToAction;
    d.adTranslation = "Ad";
    // House adverts carry no sponsor label; the game shows its own default for an empty one.
    d.sponsoredTranslation = "";
    d.adChoicesText = "About this ad";
    return d;
}

bool NativeAd::isLoaded() const {
    std::lock_guard lock(mutex_);
    return !destroyed_;
}

bool NativeAd::hasIcon() const {
    std::lock_guard lock(mutex_);
    return !destroyed_ && !creative_.picture.empty();
}

std::unique_ptr<NativePopulateHelper> NativeAd::createPopulateHelper() {
    // The advert must already be owned by a shared_ptr for shared_from_this; the helper then keeps
    // it alive.
    return std::make_unique<NativePopulateHelper>(shared_from_this());
}

void NativeAd::destroy() {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
}

void NativeAd::reload() {
    if (!isLoaded()) return;
    // Taken without holding mutex_, so destroy() may run in between; hence the second look at
    // destroyed_. Without a next creative the old one stays.
    auto next = sdk_.TakeCreative(slot_);
    std::lock_guard lock(mutex_);
    if (next && !destroyed_) creative_ = *next;
}

}  // namespace Platform::Ads
