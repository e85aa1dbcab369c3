#pragma once
// AdManager: the SDK's advert service: its life cycle (create, start, resume, pause, stop, destroy),
// mediation start-up, test devices, the attribution and crash-report switches, the named interstitial
// and native placements, the rewarded advert, and banner sizing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdSlot.h"
#include "platform/ads/MediationInitListener.h"
#include "platform/ads/RewardedAdListener.h"

namespace Platform::Ads {

class AdSdk;
class InterstitialAd;
class NativeAdPlacement;
class SdkCrashReporter;

class AdManager {
  public:
    explicit AdManager(AdSdk& sdk);
    ~AdManager();

    void addTestDevices(const std::string& id);
    void enableAttribution(bool enabled);
    void setCrashReporter(std::shared_ptr<SdkCrashReporter> reporter);
    void setPreferedBannerSize(int size);
    void setMediationInitListener(std::shared_ptr<MediationInitListener> listener);

    // Life cycle; onCreate starts mediation, which reports ready after the configured delay.
    void onCreate();
    void onStart();
    void onResume();
    void onPause();
    void onStop();
    void onDestroy();

    // The placement of that name, made on first use (the same object afterwards).
    std::shared_ptr<InterstitialAd> getInterstitialAd(const std::string& name);
    std::shared_ptr<NativeAdPlacement> getUniNativeAd(const std::string& name);

    void loadRewardAd(std::shared_ptr<RewardedAdListener> listener);
    bool isRewardAdLoaded() const;
    bool showReward();
    // Shows the interstitial placement named type; false when it has nothing ready.
    bool showInterAd(const std::string& type, int placeId);

    int getSuggestBannerAdHeight() const;
    void onOritationChange(int orientation);

    // For tests and the developer's eye.
    std::string LifecycleState() const;
    bool MediationReady() const;
    std::vector<std::string> TestDevices() const;
    bool AttributionEnabled() const;
    bool HasCrashReporter() const;
    int PreferedBannerSize() const;
    int Orientation() const;

  private:
    AdSdk& sdk_;
    // Guarded by the SDK's lock.
    std::vector<std::string> testDevices_;
    bool attribution_ = false;
    std::shared_ptr<SdkCrashReporter> crashReporter_;
    int bannerSize_ = 0;
    std::weak_ptr<MediationInitListener> mediationListener_;
    bool mediationStarted_ = false;
    bool mediationReady_ = false;
    std::string lifecycle_ = "none";
    int orientation_ = 1;
    std::map<std::string, std::shared_ptr<InterstitialAd>> interstitials_;
    std::map<std::string, std::shared_ptr<NativeAdPlacement>> natives_;
    std::shared_ptr<AdSlot> rewarded_;
};

}  // namespace Platform::Ads
