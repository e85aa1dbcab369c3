#pragma once
// IBannerAdListener: the banner's events the game may subscribe to.
#include "services/AdEvent.h"
#include "services/EventArgs.h"

namespace Nimbrel {

class IBannerAdListener {
  public:
    virtual ~IBannerAdListener() = default;
    AdEvent<EventArgs> OnSuccess;
    AdEvent<EventArgs> OnFailure;
    AdEvent<EventArgs> OnClick;
};

}  // namespace Nimbrel
