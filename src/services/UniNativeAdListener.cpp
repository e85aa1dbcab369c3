/*
 * Turns each SDK callback for a native advert into the event of the same name, raised inside the
 * callback with no thread switch here; only a failure carries data, its message.
 */
#include "services/UniNativeAdListener.h"

namespace Nimbrel {

void UniNativeAdListener::onSuccess(const Platform::Ads::AdRef&) {
    OnSuccess.Raise(this, {});
}
void UniNativeAdListener::onFailure(const Platform::Ads::AdRef&, const std::string& errorMessage) {
    OnFailure.Raise(this, AdErrorEventArgs{errorMessage});
}
void UniNativeAdListener::onClick(const Platform::Ads::AdRef&) {
    OnClick.Raise(this, {});
}
void UniNativeAdListener::onShow(const Platform::Ads::AdRef&) {
    OnShow.Raise(this, {});
}
void UniNativeAdListener::onMediaDownloaded(const Platform::Ads::AdRef&) {
    OnMediaDownloaded.Raise(this, {});
}

}  // namespace Nimbrel
