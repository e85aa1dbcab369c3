#pragma once
// AdViewListener: what the SDK tells about the banner view. Called on the SDK's callback thread.
#include "platform/ads/AdKind.h"

namespace Platform::Ads {

class AdViewListener {
  public:
    virtual ~AdViewListener() = default;
    virtual void onSuccess(const AdRef& ad) = 0;
    virtual void onFailure(const AdRef& ad) = 0;
    virtual void onClick(const AdRef& ad) = 0;
};

}  // namespace Platform::Ads
