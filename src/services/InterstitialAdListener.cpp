/*
 * Turns the SDK's interstitial callbacks into the game's events, raised at once on the calling
 * thread with this proxy as sender. The advert reference is dropped; only onShow passes data on,
 * its source and id, and the two load results are logged first.
 */
#include "services/InterstitialAdListener.h"

#include "platform/device/Log.h"

namespace Nimbrel {

void InterstitialAdListener::onSuccess(const Platform::Ads::AdRef&) {
    Platform::Log::Info("inter ad loaded");
    OnSuccess.Raise(this, {});
}

void InterstitialAdListener::onFailure(const Platform::Ads::AdRef&) {
    Platform::Log::Info("inter ad failed to load");
    OnFailure.Raise(this, {});
}

void InterstitialAdListener::onShow(const Platform::Ads::AdRef&, const std::string& source,
                                    const std::string& id) {
    OnShow.Raise(this, AdLoadedEventArgs{source, id});
}

void InterstitialAdListener::onClick(const Platform::Ads::AdRef&) {
    OnClick.Raise(this, {});
}

void InterstitialAdListener::onDismiss(const Platform::Ads::AdRef&) {
    OnDismiss.Raise(this, {});
}

}  // namespace Nimbrel
