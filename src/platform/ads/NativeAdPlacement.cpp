/*
 * Owns a native slot and turns its events into calls on a native listener. load installs the event
 * sink; once an advert is loaded, getFirstValidAd takes its creative from the slot and wraps it in
 * a NativeAd.
 */
#include "platform/ads/NativeAdPlacement.h"

#include "platform/ads/AdSdk.h"
#include "platform/ads/NativeAd.h"

namespace Platform::Ads {

NativeAdPlacement::NativeAdPlacement(AdSdk& sdk, const std::string& name)
    : sdk_(sdk), slot_(sdk.CreateSlot(AdKind::Native, name)) {}

NativeAdPlacement::~NativeAdPlacement() {
    sdk_.DestroySlot(slot_);
}

void NativeAdPlacement::load(std::shared_ptr<NativeAdListener> listener) {
    // The sink captures a weak reference, so a load does not prolong the listener's life.
    std::weak_ptr<NativeAdListener> weak = listener;
    sdk_.Load(slot_, [weak](SlotEvent event, const AdRef& ad, const std::string&, const std::string& detail) {
        auto l = weak.lock();
        if (!l) return;
        switch (event) {
            case SlotEvent::Success:
                l->onSuccess(ad);
                break;
            case SlotEvent::Failure:
                // For a failure the last argument carries the error message.
                l->onFailure(ad, detail);
                break;
            case SlotEvent::Click:
                l->onClick(ad);
                break;
            case SlotEvent::Show:
                l->onShow(ad);
                break;
            case SlotEvent::MediaDownloaded:
                l->onMediaDownloaded(ad);
                break;
            default:
                break;
        }
    });
}

bool NativeAdPlacement::isLoaded() const {
    return sdk_.IsLoaded(slot_);
}

std::shared_ptr<NativeAd> NativeAdPlacement::getFirstValidAd() {
    auto creative = sdk_.TakeCreative(slot_);
    if (!creative) return nullptr;
    // The advert shares ownership of the slot object, but destroying the placement still calls
    // DestroySlot on it.
    return std::make_shared<NativeAd>(sdk_, slot_, *creative);
}

}  // namespace Platform::Ads
