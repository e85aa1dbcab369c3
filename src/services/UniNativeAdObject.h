#pragma once
// UniNativeAdObject: a panel that shows one native advert: it loads the advert into a fresh wrapper,
// registers its parts' rectangles so the SDK lays the advert view over them, and fills its texts.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Object;
class Text;
}  // namespace Engine

namespace Platform::Ads {
class NativeAd;
}

namespace Nimbrel {

class AdChoices;
class UniNativeAd;

class UniNativeAdObject : public Engine::Component {
    ENGINE_COMPONENT(UniNativeAdObject)
  public:
    UniNativeAdObject() = default;
    UniNativeAdObject(const UniNativeAdObject& other);
    ~UniNativeAdObject() override;

    Engine::Ref<Engine::Text> advertiserName, socialContext, body, sponsored, headline;
    Engine::Ref<Engine::Object> mediaView, iconImage;
    Engine::Ref<Engine::Button> callToActionButton;
    Engine::Ref<AdChoices> adChoices;

    void LoadAd(std::shared_ptr<Platform::Ads::NativeAd> nativeAd);
    void LoadResourceAndShowAd(std::shared_ptr<Platform::Ads::NativeAd> nativeAd);
    void ShowAd();
    void HideAd();
    UniNativeAd* getNativeAd() const { return nativeAd.get(); }
    void Reset();

  private:
    std::unique_ptr<UniNativeAd> nativeAd;
};

}  // namespace Nimbrel
