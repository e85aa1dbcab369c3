/*
 * Gives a native advert's subscribers one event per outcome; OnFailure differs from the others in
 * carrying AdErrorEventArgs, so handlers can read the error.
 */
#pragma once
// IUniNativeAdListener: a native advert's events.
#include "services/AdErrorEventArgs.h"
#include "services/AdEvent.h"
#include "services/EventArgs.h"

namespace Nimbrel {

class IUniNativeAdListener {
  public:
    virtual ~IUniNativeAdListener() = default;
    AdEvent<EventArgs> OnSuccess;
    AdEvent<AdErrorEventArgs> OnFailure;
    AdEvent<EventArgs> OnClick;
    AdEvent<EventArgs> OnShow;
    AdEvent<EventArgs> OnMediaDownloaded;
};

}  // namespace Nimbrel
