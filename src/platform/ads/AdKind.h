#pragma once
// AdKind and AdRef: which kind of placement an SDK event is about. Listener callbacks receive the
// AdRef of the placement that raised them, as the SDK's own listeners receive the advert object.
#include <string>

namespace Platform::Ads {

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen, Native };

struct AdRef {
    AdKind kind = AdKind::Interstitial;
    std::string placement;  // "inter", "banner", "native", ...
};

const char* AdKindName(AdKind kind);

}  // namespace Platform::Ads
