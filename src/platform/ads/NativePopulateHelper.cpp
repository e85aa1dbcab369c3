/*
 * Turns the collected edges into position and size, adds the view to the SDK and then reports the
 * show for the advert's slot.
 */
#include "platform/ads/NativePopulateHelper.h"

#include "platform/ads/AdSdk.h"
#include "platform/ads/NativeAd.h"
#include "platform/ads/NativeAdView.h"

namespace Platform::Ads {

std::shared_ptr<NativeAdView> NativePopulateHelper::populate() {
    // Only the root must have an area: left 10 and right 110 give width 100, while equal edges
    // give null.
    if (!ad_ || !ad_->isLoaded() || root_.right <= root_.left || root_.bottom <= root_.top) return nullptr;
    NativeView view;
    view.creative = ad_->Creative();
    view.root = root_.ToScreen();
    view.media = media_.ToScreen();
    view.icon = icon_.ToScreen();
    view.cta = cta_.ToScreen();
    view.headline = headline_.ToScreen();
    AdSdk& sdk = ad_->Sdk();
    const uint64_t id = sdk.AddNativeView(ad_->Slot(), view);
    sdk.Emit(ad_->Slot(), SlotEvent::Show);
    return std::make_shared<NativeAdView>(sdk, id);
}

}  // namespace Platform::Ads
