#pragma once
// ConfigUpdateListener: told when a remote configuration update has been applied.
namespace Platform::Ads {

class ConfigUpdateListener {
  public:
    virtual ~ConfigUpdateListener() = default;
    virtual void onConfigCenterUpdated() = 0;
};

}  // namespace Platform::Ads
