/*
 * Fills a panel with one native advert and keeps the SDK's view over it in step with the panel.
 * Each load builds a new wrapper, which reads the texts and receives the rectangles of the panel's
 * parts; the texts are then copied into the labels. Showing and hiding switch both the panel and
 * the SDK view, because the view is not part of the scene.
 */
#include "services/UniNativeAdObject.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "platform/ads/NativeAd.h"
#include "platform/device/Log.h"
#include "services/UniNativeAd.h"

namespace Nimbrel {
namespace {
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}
const Engine::RectTransform* RectOf(Engine::Object* object) {
    return object ? &object->Rect() : nullptr;
}
}  // namespace

// A copied panel shows nothing until it loads its own advert.
UniNativeAdObject::UniNativeAdObject(const UniNativeAdObject& other)
    : Engine::Component(other),
      advertiserName(other.advertiserName),
      socialContext(other.socialContext),
      body(other.body),
      sponsored(other.sponsored),
      headline(other.headline),
      mediaView(other.mediaView),
      iconImage(other.iconImage),
      callToActionButton(other.callToActionButton),
      adChoices(other.adChoices) {}

UniNativeAdObject::~UniNativeAdObject() = default;

void UniNativeAdObject::LoadAd(std::shared_ptr<Platform::Ads::NativeAd> ad) {
    // The old advert is disposed before its replacement is built, so two SDK views never cover the
    // panel together.
    if (nativeAd) nativeAd->Dispose();
    nativeAd = std::make_unique<UniNativeAd>();
    // Must come before the load: reading the advert's texts throws std::logic_error when no
    // handler is registered.
    nativeAd->RegisterObject(GetObject());
    nativeAd->LoadAd(std::move(ad));
    Engine::Text* headlineText = headline.Get();
    auto* button = callToActionButton.Get();
    // A part that is not set is passed as null, which stands for an empty rectangle.
    nativeAd->RegisterViewsForInteraction(
        &GetObject().Rect(), RectOf(mediaView.Get()), button ? &button->GetObject().Rect() : nullptr,
        RectOf(iconImage.Get()), headlineText ? &headlineText->GetObject().Rect() : nullptr);
    Platform::Log::Info("Native ad loaded.");
    SetText(advertiserName, nativeAd->AdvertiserName);
    SetText(socialContext, nativeAd->SocialContext);
    SetText(body, nativeAd->Body);
    SetText(sponsored, nativeAd->SponsoredTranslation);
    SetText(headline, nativeAd->Headline);
    if (button) {
        if (auto* label = button->GetComponentInChildren<Engine::Text>(true))
            label->SetText(nativeAd->CallToAction);
    }
}

void UniNativeAdObject::LoadResourceAndShowAd(std::shared_ptr<Platform::Ads::NativeAd> ad) {
    if (!GetObject().ActiveSelf()) ShowAd();
    LoadAd(std::move(ad));
}

void UniNativeAdObject::ShowAd() {
    GetObject().SetActive(true);
    if (nativeAd) nativeAd->SetViewVisible(true);
}

void UniNativeAdObject::HideAd() {
    GetObject().SetActive(false);
    if (nativeAd) nativeAd->SetViewVisible(false);
}

void UniNativeAdObject::Reset() {
    // Hiding needs the wrapper, so it comes first; destroying the wrapper then removes the SDK
    // view.
    HideAd();
    nativeAd.reset();
}

}  // namespace Nimbrel
