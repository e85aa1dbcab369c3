#pragma once
// ConfigCenter: the SDK's remote configuration service. The game registers one listener that is told
// when an update has been applied; when (or whether) one arrives is a setting of the SDK.
#include <memory>

#include "platform/ads/ConfigUpdateListener.h"

namespace Platform::Ads {

class AdSdk;

class ConfigCenter {
  public:
    explicit ConfigCenter(AdSdk& sdk) : sdk_(sdk) {}
    void setOnConfigCenterUpdateListener(std::shared_ptr<ConfigUpdateListener> listener);
    // Applies an update now (tests); ApplyUpdateLocked is the SDK timer's form, under its lock.
    void ApplyUpdate();
    void ApplyUpdateLocked();
    int UpdatesApplied() const;

  private:
    AdSdk& sdk_;
    std::weak_ptr<ConfigUpdateListener> listener_;  // guarded by the SDK's lock
    int updates_ = 0;
};

}  // namespace Platform::Ads
