/*
 * Answers the whole client interface with fixed values and empty bodies, so calling code runs the
 * same path with or without adverts. No call changes what a later query returns: after a load or
 * show, the loaded queries still say false. Only start-up and the routine forms need code outside
 * the class body.
 */
#pragma once
// DummyNimbrelClient: a client that does nothing, for running without the advertising SDK. Its start
// completes at once; queries answer false, 0 or nothing; both banner heights are 150; the routine
// forms call back false after one frame.
#include <string>
#include <vector>

#include "services/INimbrelClient.h"

namespace Nimbrel {

class DummyNimbrelClient : public INimbrelClient {
  public:
    static const std::vector<std::string> BannerADID;
    static const std::vector<std::string> InterADID;

    void initialize(Engine::Component* host, std::function<void()> initializeCallback) override;
    void UpdateOrientation(int) override {}
    int getSuggestBannerAdHeight() override { return 150; }
    // Nothing is recorded here, so no banner state has to be undone later.
    void ShowBanner(int, BannerPosition) override {}
    void SetBannerVisibility(bool) override {}
    void SetBannerVisibility(bool, bool) override {}
    void SetPreferedBannerSize(BannerSize) override {}
    void ForceUpdateBannerPosition(BannerPosition) override {}
    bool IsBannerLoaded() override { return false; }
    Engine::Routine IsBannerLoadedCo(ResultCallback callback) override;
    int getCurrentSuggestBannerAdHeight() override { return 150; }
    // Raises neither success nor failure, so callers must not wait for a listener event after
    // loading.
    void LoadInterstitial() override {}
    bool IsInterstitialLoaded(int) override { return false; }
    Engine::Routine IsInterstitialLoadedCo(int, ResultCallback callback) override;
    // False means no advert opened, and no OnDismiss will follow.
    bool ShowInterstitial(int) override { return false; }
    Engine::Routine ShowInterstitialCo(int, ResultCallback callback) override;
    void LoadRewardVideo() override {}
    bool IsRewardLoaded() override { return false; }
    Engine::Routine IsRewardLoadedCo(ResultCallback callback) override;
    // No reward event follows either, so callers must act on the returned false.
    bool ShowRewardAd() override { return false; }
    Engine::Routine ShowRewardAdCo(ResultCallback callback) override;
    void LoadNativeAd() override {}
    bool IsNativeAdLoaded() override { return false; }
    // Callers must test for null before using the advert.
    std::shared_ptr<Platform::Ads::NativeAd> GetValidNativeAd() override { return nullptr; }
    void ReloadNativeAd(std::shared_ptr<Platform::Ads::NativeAd>) override {}
    void CleanUp() override {}

  private:
    // Static, so a waiting routine does not depend on the client object.
    static Engine::Routine FalseAfterAFrame(ResultCallback callback);
};

}  // namespace Nimbrel
