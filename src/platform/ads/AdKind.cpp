/*
 * Maps each advert kind to a fixed lower-case name; a value outside the enum, such as one cast
 * from an integer, gives "?" and not null.
 */
#include "platform/ads/AdKind.h"

namespace Platform::Ads {

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::AppOpen:
            return "app-open";
        case AdKind::Native:
            return "native";
    }
    return "?";
}

}  // namespace Platform::Ads
