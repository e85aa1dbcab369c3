#pragma once
// IInterstitialAdListener: an interstitial's events the game may subscribe to.
#include "services/AdEvent.h"
#include "services/AdLoadedEventArgs.h"
#include "services/EventArgs.h"

namespace Nimbrel {

class IInterstitialAdListener {
  public:
    virtual ~IInterstitialAdListener() = default;
    AdEvent<EventArgs> OnSuccess;
    AdEvent<EventArgs> OnFailure;
    AdEvent<AdLoadedEventArgs> OnShow;
    AdEvent<EventArgs> OnClick;
    AdEvent<EventArgs> OnDismiss;
};

}  // namespace Nimbrel
