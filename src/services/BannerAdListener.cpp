/*
 * Turns each SDK callback into an event raised on the calling thread, with this listener as sender
 * and the advert reference dropped.
 */
#include "services/BannerAdListener.h"

#include "platform/device/Log.h"

namespace Nimbrel {

void BannerAdListener::onSuccess(const Platform::Ads::AdRef&) {
    Platform::Log::Info("banner ad loaded");
    OnSuccess.Raise(this, {});
}

void BannerAdListener::onFailure(const Platform::Ads::AdRef&) {
    OnFailure.Raise(this, {});
}

void BannerAdListener::onClick(const Platform::Ads::AdRef&) {
    OnClick.Raise(this, {});
}

}  // namespace Nimbrel
