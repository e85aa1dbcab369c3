#pragma once
// UniNativeAdBase: one native advert of the SDK as the game sees it: its twelve texts, the handler on
// the panel's object that runs work on the main thread, and the SDK view laid over the panel at the
// screen rectangles of its parts. Releasing it (Reset, Dispose, or destruction) removes the view.
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace Engine {
class Object;
class RectTransform;
}  // namespace Engine

namespace Platform::Ads {
class NativeAd;
}

namespace Nimbrel {

class AdHandler;
class NativeAdContainer;

class UniNativeAdBase {
  public:
    UniNativeAdBase() = default;
    UniNativeAdBase(const UniNativeAdBase&) = delete;
    UniNativeAdBase& operator=(const UniNativeAdBase&) = delete;
    virtual ~UniNativeAdBase();

    std::shared_ptr<Platform::Ads::NativeAd> androidNativeAd;
    std::shared_ptr<NativeAdContainer> adContainer;
    Engine::Ref<AdHandler> handler;
    std::string AdvertiserName, Headline, LinkDescription, SponsoredTranslation, AdTranslation,
        PromotedTranslation, Body, CallToAction, SocialContext, AdChoicesImageURL, AdChoicesText,
        AdChoicesLinkURL;

    // "[NativeAd: AdvertiserName={0}, Body={1}"
    virtual std::string ToString() const;
    virtual void Dispose();
    virtual void LoadAd(std::shared_ptr<Platform::Ads::NativeAd> nativeAd);
    // Screen rectangles in view coordinates (origin top left); false when the advert has no data.
    virtual bool RegisterViewsForInteraction(Engine::Rect rootViewRect, Engine::Rect mediaViewRect,
                                             Engine::Rect iconViewRect, Engine::Rect ctaViewRect,
                                             Engine::Rect headlineViewRect);
    virtual bool IsValid() const;
    // Reads the texts from the SDK; throws std::logic_error when no handler was registered first.
    virtual void LoadAdFromData();

    void RegisterObject(Engine::Object& object);
    void SetViewVisible(bool visible);
    bool hasIcon() const;
    void Reset();
    std::shared_ptr<Platform::Ads::NativeAd> GetCurrentAndroidNativeAd() const { return androidNativeAd; }
    void ExecuteOnMainThread(std::function<void()> action);

    // The screen rectangle of an element (empty for none), by the rounding rule below.
    static Engine::Rect ScreenRectOf(const Engine::RectTransform* element);
    // From the lower-left and upper-right corners in screen points (origin bottom left), with top the
    // top of the screen: x rounded half to even, y = top - floor(upper y), width rounded up, height
    // rounded half to even.
    static Engine::Rect ScreenRectFromCorners(glm::vec2 lowerLeft, glm::vec2 upperRight, float top);
};

}  // namespace Nimbrel
