#pragma once
// IAds: the adverts as game code asks for them: a rewarded advert that pays only when watched to the
// end, an interstitial under the pacing rule, and the pause after a revive before the next one.
#include <functional>

#include "context/InterAdWhere.h"

namespace Tarnwick {

class IAds {
  public:
    virtual ~IAds() = default;
    virtual bool IsRewardLoaded() { return false; }
    // onReward runs one frame after the advert reported its reward, never for an advert cut short.
    virtual void ShowRewardAd(std::function<void()> /*onReward*/) {}
    // Whether an interstitial is ready (a lost daily challenge offers its revive only then).
    virtual bool IsInterLoaded() { return false; }
    virtual void ShowInterstitial(Manager::InterAdWhere /*where*/) {}
    virtual void SetAdFreeCountDown(float /*seconds*/) {}
};

}  // namespace Tarnwick
