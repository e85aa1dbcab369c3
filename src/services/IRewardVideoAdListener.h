#pragma once
// IRewardVideoAdListener: a rewarded advert's events, the reward included.
#include "services/AdEvent.h"
#include "services/AdLoadedEventArgs.h"
#include "services/EventArgs.h"

namespace Nimbrel {

class IRewardVideoAdListener {
  public:
    virtual ~IRewardVideoAdListener() = default;
    AdEvent<EventArgs> OnSuccess;
    AdEvent<EventArgs> OnFailure;
    AdEvent<AdLoadedEventArgs> OnShow;
    AdEvent<EventArgs> OnFinishWithReward;
    AdEvent<EventArgs> OnClick;
    AdEvent<EventArgs> OnDismiss;
};

}  // namespace Nimbrel
