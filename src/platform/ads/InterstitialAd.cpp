/*
 * Owns a named interstitial slot for the object's lifetime and translates the SDK's generic slot
 * events into listener calls. load hands the SDK a sink made by MakeInterstitialSink, and events
 * then flow through that sink.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdSdk.h"

namespace Platform::Ads {

SlotSink MakeInterstitialSink(std::weak_ptr<InterstitialAdListener> listener) {
    return [listener](SlotEvent event, const AdRef& ad, const std::string& source, const std::string& id) {
        // The lock holds the listener alive for the length of the call; once its owner has
        // released it, events are dropped.
        auto l = listener.lock();
        if (!l) return;
        switch (event) {
            case SlotEvent::Success:
                l->onSuccess(ad);
                break;
            case SlotEvent::Failure:
                l->onFailure(ad);
                break;
            case SlotEvent::Show:
                l->onShow(ad, source, id);
                break;
            case SlotEvent::Click:
                l->onClick(ad);
                break;
            case SlotEvent::Dismiss:
                l->onDismiss(ad);
                break;
            // Slot events with no counterpart in this listener are ignored.
            default:
                break;
        }
    };
}

InterstitialAd::InterstitialAd(AdSdk& sdk, const std::string& name)
    : sdk_(sdk), slot_(sdk.CreateSlot(AdKind::Interstitial, name)) {}

InterstitialAd::~InterstitialAd() {
    sdk_.DestroySlot(slot_);
}

void InterstitialAd::load(std::shared_ptr<InterstitialAdListener> listener) {
    sdk_.Load(slot_, MakeInterstitialSink(listener));
}

bool InterstitialAd::isLoaded() const {
    return sdk_.IsLoaded(slot_);
}

}  // namespace Platform::Ads
