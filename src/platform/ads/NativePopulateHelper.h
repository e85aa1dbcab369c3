#pragma once
// NativePopulateHelper: collects the screen rectangles of a native advert's parts, then populates the
// view that the SDK lays over the game there.
#include <memory>

#include "platform/ads/AdLayout.h"

namespace Platform::Ads {

class NativeAd;
class NativeAdView;

// A view rectangle in whole screen pixels, origin top left (left, top, right, bottom).
struct ViewRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    ScreenRect ToScreen() const {
        return {float(left), float(top), float(right - left), float(bottom - top)};
    }
};

class NativePopulateHelper {
  public:
    explicit NativePopulateHelper(std::shared_ptr<NativeAd> ad) : ad_(std::move(ad)) {}
    void setRootView(ViewRect r) { root_ = r; }
    void setMediaView(ViewRect r) { media_ = r; }
    void setIconView(ViewRect r) { icon_ = r; }
    void setCtaView(ViewRect r) { cta_ = r; }
    void setHeadlineView(ViewRect r) { headline_ = r; }
    // Lays the view over the game; null when the advert is gone or the root is empty.
    std::shared_ptr<NativeAdView> populate();

  private:
    std::shared_ptr<NativeAd> ad_;
    ViewRect root_, media_, icon_, cta_, headline_;
};

}  // namespace Platform::Ads
