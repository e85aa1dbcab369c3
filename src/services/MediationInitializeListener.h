#pragma once
// MediationInitializeListener: the proxy told when the SDK's mediation is ready.
#include "platform/ads/MediationInitListener.h"
#include "services/AdEvent.h"
#include "services/EventArgs.h"

namespace Nimbrel {

class MediationInitializeListener : public Platform::Ads::MediationInitListener {
  public:
    AdEvent<EventArgs> OnMediationInitialized;
    void onMediationInitialized() override;
};

}  // namespace Nimbrel
