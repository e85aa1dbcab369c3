#pragma once
// NativeAdListener: what the SDK tells about a native advert. Called on the SDK's callback thread.
#include <string>

#include "platform/ads/AdKind.h"

namespace Platform::Ads {

class NativeAdListener {
  public:
    virtual ~NativeAdListener() = default;
    virtual void onSuccess(const AdRef& ad) = 0;
    virtual void onFailure(const AdRef& ad, const std::string& errorMessage) = 0;
    virtual void onClick(const AdRef& ad) = 0;
    virtual void onShow(const AdRef& ad) = 0;
    virtual void onMediaDownloaded(const AdRef& ad) = 0;
};

}  // namespace Platform::Ads
