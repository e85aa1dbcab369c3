/*
 * Passes visibility and removal on to the SDK by view id, until the first removal makes further
 * calls do nothing.
 */
#include "platform/ads/NativeAdView.h"

#include "platform/ads/AdSdk.h"

namespace Platform::Ads {

void NativeAdView::setVisibility(int visibility) {
    if (attached_) sdk_.SetNativeViewVisible(id_, visibility == VISIBLE);
}

void NativeAdView::removeFromParent() {
    if (!attached_) return;
    attached_ = false;
    sdk_.RemoveNativeView(id_);
}

}  // namespace Platform::Ads
