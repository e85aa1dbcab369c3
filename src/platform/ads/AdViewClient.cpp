/*
 * Wraps one banner slot of the SDK and passes its events on to a listener. Construction creates
 * the slot and makes it the SDK's banner. Position and visibility are held by the SDK, not by this
 * object, and the SDK must outlive it because only a reference is kept.
 */
#include "platform/ads/AdViewClient.h"

#include "platform/ads/AdSdk.h"

namespace Platform::Ads {

AdViewClient::AdViewClient(AdSdk& sdk, const std::string& name, int position)
    : sdk_(sdk), slot_(sdk.CreateSlot(AdKind::Banner, name)) {
    sdk_.SetBanner(slot_);
    sdk_.SetBannerPosition(position);
}

AdViewClient::~AdViewClient() {
    destroy();
}

void AdViewClient::setPosition(int position) {
    sdk_.SetBannerPosition(position);
}

void AdViewClient::load(std::shared_ptr<AdViewListener> listener) {
    // The sink holds the listener weakly, so the caller must keep it alive; once it is gone,
    // events are dropped.
    std::weak_ptr<AdViewListener> weak = listener;
    sdk_.Load(slot_, [weak](SlotEvent event, const AdRef& ad, const std::string&, const std::string&) {
        auto l = weak.lock();
        if (!l) return;
        if (event == SlotEvent::Success)
            l->onSuccess(ad);
        else if (event == SlotEvent::Failure)
            l->onFailure(ad);
        else if (event == SlotEvent::Click)
            l->onClick(ad);
    });
}

void AdViewClient::setVisibility(bool show) {
    sdk_.SetBannerVisible(show);
}

void AdViewClient::setVisibility(bool show, bool /*autopause*/) {
    sdk_.SetBannerVisible(show);
}

bool AdViewClient::isLoaded() const {
    return sdk_.IsLoaded(slot_);
}

int AdViewClient::getSuggestHeight() const {
    return sdk_.Settings().bannerHeight;
}

void AdViewClient::destroy() {
    // The destructor calls this again after an explicit destroy, so the second call must do
    // nothing.
    if (destroyed_) return;
    destroyed_ = true;
    sdk_.SetBanner(nullptr);
    sdk_.DestroySlot(slot_);
}

}  // namespace Platform::Ads
