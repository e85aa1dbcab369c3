/*
 * Wraps one app-open slot, created with the object and destroyed with it. Events reach the
 * listener through a weak reference, so the listener's owner must keep it alive.
 */
#include "platform/ads/AppOpenAd.h"

#include "platform/ads/AdSdk.h"
#include "platform/ads/InterstitialAd.h"

namespace Platform::Ads {

AppOpenAd::AppOpenAd(AdSdk& sdk, const std::string& unitId, std::shared_ptr<InterstitialAdListener> listener)
    : sdk_(sdk), unitId_(unitId), slot_(sdk.CreateSlot(AdKind::AppOpen, "openads")), listener_(listener) {}

AppOpenAd::~AppOpenAd() {
    sdk_.DestroySlot(slot_);
}

void AppOpenAd::fetchAd() {
    sdk_.Load(slot_, MakeInterstitialSink(listener_));
}

bool AppOpenAd::isAdAvailable() const {
    return sdk_.IsLoaded(slot_);
}

bool AppOpenAd::showAdIfAvailable() {
    // A failed show starts the next load, so a later call can succeed.
    if (sdk_.Show(slot_)) return true;
    fetchAd();
    return false;
}

}  // namespace Platform::Ads
