#pragma once
// AdAnalyticsHooks: where the ad policy reports impressions. The analytics front fills these at
// start-up (OnInterShow, OnOpenAdShow); until then, or in tests that do not care, an empty hook drops
// the report, so adverts never wait on analytics.
#include <functional>
#include <string>

namespace Tarnwick::Manager {

struct AdAnalyticsHooks {
    // A shown interstitial: the place's name and the saved level (0 in the daily challenge).
    std::function<void(const std::string& where, int level)> onInterShow;
    // A shown app-open advert.
    std::function<void()> onOpenAdShow;
};

}  // namespace Tarnwick::Manager
