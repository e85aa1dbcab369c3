/*
 * Rounds remaining advert time up, so 4.2 seconds left gives 5.
 */
#include "platform/ads/AdScreenState.h"

#include <cmath>

namespace Platform::Ads {

int FullScreenView::SecondsLeft() const {
    const double left = length - elapsed;
    return left <= 0 ? 0 : int(std::ceil(left));
}

}  // namespace Platform::Ads
