#pragma once
// MediationInitListener: told once the SDK's mediation layer is ready to serve adverts.
namespace Platform::Ads {

class MediationInitListener {
  public:
    virtual ~MediationInitListener() = default;
    virtual void onMediationInitialized() = 0;
};

}  // namespace Platform::Ads
