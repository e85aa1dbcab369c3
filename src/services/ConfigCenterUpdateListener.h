#pragma once
// ConfigCenterUpdateListener: the proxy told when the SDK's remote configuration was updated.
#include "platform/ads/ConfigUpdateListener.h"
#include "services/AdEvent.h"
#include "services/EventArgs.h"

namespace Nimbrel {

class ConfigCenterUpdateListener : public Platform::Ads::ConfigUpdateListener {
  public:
    AdEvent<EventArgs> OnConfigCenterUpdated;
    void onConfigCenterUpdated() override;
};

}  // namespace Nimbrel
