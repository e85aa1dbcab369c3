#pragma once
// GoogleOpenAds: the app-open advert: fetch one, ask whether it is ready, show it. Asking and showing
// are routines that call back with the SDK's answer.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace Platform::Ads {
class AppOpenAd;
}

namespace Nimbrel {

class InterstitialAdListener;

class GoogleOpenAds {
  public:
    explicit GoogleOpenAds(const std::string& unitId);
    ~GoogleOpenAds();

    void fetchAd();
    Engine::Routine isAdAvailable(std::function<void(bool)> callback);
    // Without a callback the routine ends right after posting.
    Engine::Routine showAdIfAvailable(std::function<void(bool)> callback);

    std::shared_ptr<InterstitialAdListener> listener;

  private:
    std::shared_ptr<Platform::Ads::AppOpenAd> googleOpenAds;
};

}  // namespace Nimbrel
