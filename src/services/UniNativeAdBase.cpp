/*
 * Wraps one native advert for the game: copies its texts into fields, tells the SDK where the
 * parts lie on screen, and tears everything down again. RegisterObject must come before LoadAd,
 * and LoadAd before RegisterViewsForInteraction. The SDK's view lives in a shared
 * NativeAdContainer and is touched only in runnables on the SDK thread; each runnable holds its
 * own reference, so it can outlive this object.
 */
#include "services/UniNativeAdBase.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/NativeAd.h"
#include "platform/ads/NativeAdView.h"
#include "platform/ads/NativePopulateHelper.h"
#include "services/AdHandler.h"
#include "services/NativeAdContainer.h"

namespace Nimbrel {

UniNativeAdBase::~UniNativeAdBase() {
    Reset();
}

std::string UniNativeAdBase::ToString() const {
    return fmt::format("[NativeAd: AdvertiserName={0}, Body={1}", AdvertiserName, Body);
}

void UniNativeAdBase::Dispose() {
    Reset();
}

void UniNativeAdBase::LoadAd(std::shared_ptr<Platform::Ads::NativeAd> nativeAd) {
    androidNativeAd = std::move(nativeAd);
    auto* context = &Platform::Ads::AdSdk::getInstance();
    if (!adContainer) adContainer = std::make_shared<NativeAdContainer>(this, androidNativeAd, context);
    LoadAdFromData();
}

void UniNativeAdBase::LoadAdFromData() {
    // Checked before the data, so a missing RegisterObject call throws even for a null advert.
    if (!handler)
        throw std::logic_error(
            "The native ad was loaded before it was registered: call RegisterObject first");
    if (!androidNativeAd) return;
    const auto data = androidNativeAd->getNativeAdData();
    if (!data) return;
    AdvertiserName = data->advertiserName;
    Headline = data->headline;
    LinkDescription = data->linkDescription;
    // An empty label falls back to "Ad", so the panel still has a marking to show.
    SponsoredTranslation = data->sponsoredTranslation.empty() ? "Ad" : data->sponsoredTranslation;
    AdTranslation = data->adTranslation;
    PromotedTranslation = data->promotedTranslation;
    Body = data->body;
    CallToAction = data->callToAction;
    SocialContext = data->socialContext;
    AdChoicesImageURL = data->adChoicesImageUrl;
    AdChoicesText = data->adChoicesText;
    AdChoicesLinkURL = data->adChoicesLinkUrl;
}

// False means there was no advert or no data and nothing was posted. True means only that the work
// was posted, not that the SDK produced a view.
bool UniNativeAdBase::RegisterViewsForInteraction(Engine::Rect root, Engine::Rect media, Engine::Rect icon,
                                                  Engine::Rect cta, Engine::Rect headline) {
    if (!androidNativeAd || !androidNativeAd->getNativeAdData()) return false;
    // Turns position and size into edges, cutting off fractions separately: x 10.7 with width 99.9
    // gives left 10 and right 10 + 99 = 109.
    auto toView = [](const Engine::Rect& r) {
        const int left = static_cast<int>(r.x), top = static_cast<int>(r.y);
        return Platform::Ads::ViewRect{left, top, left + static_cast<int>(r.width),
                                       top + static_cast<int>(r.height)};
    };
    auto container = adContainer;
    auto ad = androidNativeAd;
    const auto rects = std::array{toView(root), toView(media), toView(icon), toView(cta), toView(headline)};
    Platform::Ads::AdSdk::getInstance().runOnUiThread([container, ad, rects] {
        auto helper = ad->createPopulateHelper();
        helper->setRootView(rects[0]);
        helper->setMediaView(rects[1]);
        helper->setIconView(rects[2]);
        helper->setCtaView(rects[3]);
        helper->setHeadlineView(rects[4]);
        // The old view is removed only once a new one exists; if populate returns null, the old
        // one stays.
        if (auto view = helper->populate(); view && container) {
            if (container->adview) container->adview->removeFromParent();
            container->adview = std::move(view);
        }
    });
    return true;
}

bool UniNativeAdBase::IsValid() const {
    return androidNativeAd && androidNativeAd->isLoaded();
}

void UniNativeAdBase::RegisterObject(Engine::Object& object) {
    // An AdHandler already on the object is reused, so registering again adds no second one.
    auto* added = object.GetComponent<AdHandler>();
    if (!added) added = object.AddComponent<AdHandler>();
    handler = added;
}

void UniNativeAdBase::SetViewVisible(bool visible) {
    auto container = adContainer;
    if (!container) return;
    // adview is tested inside the runnable because the SDK thread is the one that writes it.
    Platform::Ads::AdSdk::getInstance().runOnUiThread([container, visible] {
        if (container->adview)
            container->adview->setVisibility(visible ? Platform::Ads::NativeAdView::VISIBLE
                                                     : Platform::Ads::NativeAdView::INVISIBLE);
    });
}

bool UniNativeAdBase::hasIcon() const {
    return androidNativeAd && androidNativeAd->hasIcon();
}

// Shared by Dispose and the destructor. A repeated call finds no handler or container, so it posts
// nothing.
void UniNativeAdBase::Reset() {
    if (auto* h = handler.Get()) h->RemoveFromParent();
    handler.Reset();
    // The container moves into the runnable, which uses no member of this object and so may run
    // after its destruction. The advert is destroyed before its view is detached.
    if (auto container = std::move(adContainer)) {
        Platform::Ads::AdSdk::getInstance().runOnUiThread([container] {
            if (container->bridgedNativeAd) container->bridgedNativeAd->destroy();
            if (container->adview) container->adview->removeFromParent();
            container->adview.reset();
        });
    }
    adContainer.reset();
    for (auto* s : {&AdvertiserName, &Headline, &LinkDescription, &SponsoredTranslation, &AdTranslation,
                    &PromotedTranslation, &Body, &CallToAction, &SocialContext, &AdChoicesImageURL,
                    &AdChoicesText, &AdChoicesLinkURL})
        s->clear();
}

void UniNativeAdBase::ExecuteOnMainThread(std::function<void()> action) {
    // Without a live handler the action is dropped.
    if (auto* h = handler.Get()) h->ExecuteOnMainThread(std::move(action));
}

// Takes bottom-up corners and returns a rectangle measured from the top. With ll (10.5, 20), ur
// (110.2, 70.4) and top 1080: x is 10, y is 1080 - 70 = 1010, width is 99.7 rounded up to 100,
// height is 50.4 rounded to 50.
Engine::Rect UniNativeAdBase::ScreenRectFromCorners(glm::vec2 ll, glm::vec2 ur, float top) {
    // nearbyint rounds halves to even in the default rounding mode.
    Engine::Rect r;
    r.x = static_cast<float>(std::nearbyint(ll.x));
    r.y = top - std::floor(ur.y);
    r.width = std::ceil(ur.x - ll.x);
    r.height = static_cast<float>(std::nearbyint(ur.y - ll.y));
    return r;
}

Engine::Rect UniNativeAdBase::ScreenRectOf(const Engine::RectTransform* element) {
    if (!element) return {};
    const auto corners = element->WorldCorners();
    // Screen points: reference pixels with the origin at the bottom left, as the camera reports them.
    const float top = Engine::Camera::ScreenSize().y;
    const glm::vec2 ll = Engine::Camera::WorldToReference(corners[0]);
    const glm::vec2 ur = Engine::Camera::WorldToReference(corners[2]);
    // Corners 0 and 2 serve as lower left and upper right. Their y is flipped to bottom-up here,
    // as ScreenRectFromCorners expects.
    return ScreenRectFromCorners({ll.x, top - ll.y}, {ur.x, top - ur.y}, top);
}

}  // namespace Nimbrel
