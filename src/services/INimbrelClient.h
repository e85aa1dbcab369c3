#pragma once
// INimbrelClient: the game's one door to the advertising and remote-configuration SDK. The ad policy
// holds one, starts it, and subscribes to its four listeners; operations come in two forms for the
// queries and shows: a blocking call that waits for the SDK's answer, and a routine ("...Co") that
// asks without blocking and calls back when the answer is there.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/BannerPosition.h"
#include "services/BannerSize.h"
#include "services/IBannerAdListener.h"
#include "services/IInterstitialAdListener.h"
#include "services/IRewardVideoAdListener.h"
#include "services/IUniNativeAdListener.h"

namespace Platform::Ads {
class NativeAd;
}

namespace Nimbrel {

class INimbrelClient {
  public:
    using ResultCallback = std::function<void(bool)>;

    virtual ~INimbrelClient() = default;

    std::shared_ptr<IBannerAdListener> bannerListener;
    std::shared_ptr<IInterstitialAdListener> interadListener;
    std::shared_ptr<IRewardVideoAdListener> rewardListener;
    std::shared_ptr<IUniNativeAdListener> nativeListener;

    // Starts the SDK; initializeCallback runs exactly once, when the placements exist or the
    // time-outs have passed. host runs the client's routines.
    virtual void initialize(Engine::Component* host, std::function<void()> initializeCallback) = 0;
    virtual void UpdateOrientation(int targetOri) = 0;
    virtual int getSuggestBannerAdHeight() = 0;
    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual void SetBannerVisibility(bool show, bool autopause) = 0;
    // Must come before initialize.
    virtual void SetPreferedBannerSize(BannerSize size) = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual Engine::Routine IsBannerLoadedCo(ResultCallback callback) = 0;
    virtual int getCurrentSuggestBannerAdHeight() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placeid) = 0;
    virtual Engine::Routine IsInterstitialLoadedCo(int placeid, ResultCallback callback) = 0;
    // True only when an advert is now on screen; its end comes as the listener's OnDismiss.
    virtual bool ShowInterstitial(int placeid) = 0;
    virtual Engine::Routine ShowInterstitialCo(int placeid, ResultCallback callback) = 0;
    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() = 0;
    virtual Engine::Routine IsRewardLoadedCo(ResultCallback callback) = 0;
    // The outcome comes as OnFinishWithReward (earned) and OnDismiss (closed).
    virtual bool ShowRewardAd() = 0;
    virtual Engine::Routine ShowRewardAdCo(ResultCallback callback) = 0;
    virtual void LoadNativeAd() = 0;
    virtual bool IsNativeAdLoaded() = 0;
    virtual std::shared_ptr<Platform::Ads::NativeAd> GetValidNativeAd() = 0;
    virtual void ReloadNativeAd(std::shared_ptr<Platform::Ads::NativeAd> nativead) = 0;
    virtual void CleanUp() = 0;

    // Runs action after delay seconds in a routine on the host; with the host gone, at once only when
    // directCallIfFailed.
    void TryInvoke(std::function<void()> action, float delay, bool directCallIfFailed = false);
    // Starts the routine that make() returns after delay seconds, while the host lives.
    void TryInvoke(std::function<Engine::Routine()> make, float delay);

  protected:
    Engine::Ref<Engine::Component> host;

  private:
    static Engine::Routine DelayRun(std::function<void()> action, float delay);
    static Engine::Routine DelayStart(Engine::Ref<Engine::Component> host,
                                      std::function<Engine::Routine()> make, float delay);
};

}  // namespace Nimbrel
