#pragma once
// NimbrelClient: the client over our advertising SDK. It starts the SDK and waits for its remote
// configuration with two time-outs, creates the banner and interstitial placements once, hands show
// and load requests to the SDK's user-interface thread (blocking or as routines), and turns the
// SDK's listener callbacks into the game's events through its listener proxies.
//
// Threads: the game calls from the main thread; runnables run on the SDK's user-interface thread;
// listener events arrive on the SDK's callback thread. Blocking calls wait on one manual-reset event.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/ManualResetEvent.h"
#include "services/INimbrelClient.h"

namespace Platform::Ads {
class AdManager;
class AdSdk;
class AdViewClient;
class InterstitialAd;
class NativeAdPlacement;
}  // namespace Platform::Ads

namespace Nimbrel {

class BannerAdListener;
class ConfigCenterUpdateListener;
class InterstitialAdListener;
class MediationInitializeListener;
class RewardVideoAdListener;
class UniNativeAdListener;

class NimbrelClient : public INimbrelClient {
  public:
    static constexpr bool USEBANNER = true;
    static constexpr bool USEINTER = true;
    static constexpr bool USENATIVE = false;
    // The mediation network's unit ids, read once from drovak.json ("ads").
    static const std::string& maxBanner();
    static const std::string& maxInter();
    static const std::string& maxReward();

    NimbrelClient();
    ~NimbrelClient() override;

    void initialize(Engine::Component* host, std::function<void()> initializeCallback) override;
    void UpdateOrientation(int targetOri) override;
    int getSuggestBannerAdHeight() override;
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    void SetBannerVisibility(bool show, bool autopause) override;
    void SetPreferedBannerSize(BannerSize size) override;
    void ForceUpdateBannerPosition(BannerPosition pos) override;
    bool IsBannerLoaded() override;
    Engine::Routine IsBannerLoadedCo(ResultCallback callback) override;
    int getCurrentSuggestBannerAdHeight() override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placeid) override;
    Engine::Routine IsInterstitialLoadedCo(int placeid, ResultCallback callback) override;
    bool ShowInterstitial(int placeid) override;
    Engine::Routine ShowInterstitialCo(int placeid, ResultCallback callback) override;
    void LoadRewardVideo() override;
    bool IsRewardLoaded() override;
    Engine::Routine IsRewardLoadedCo(ResultCallback callback) override;
    bool ShowRewardAd() override;
    Engine::Routine ShowRewardAdCo(ResultCallback callback) override;
    void LoadNativeAd() override;
    bool IsNativeAdLoaded() override;
    std::shared_ptr<Platform::Ads::NativeAd> GetValidNativeAd() override;
    void ReloadNativeAd(std::shared_ptr<Platform::Ads::NativeAd> nativead) override;
    void CleanUp() override;

    // The local configuration text handed to the SDK at start (also logged).
    std::string getLocalConfig() const;

    // State, for the ad policy's tests and the developer's eye.
    bool IsInitialed() const { return isInitialed.load(); }
    bool AdCreatingFinished() const { return adCreatingFinished.load(); }
    bool MaxFinished() const { return maxFinished.load(); }
    BannerSize PreferedBannerSize() const { return preferedBannerSize.load(); }

  private:
    // The SDK's entry object, read each time (the program may replace it).
    static Platform::Ads::AdSdk& Activity();
    void initialAdManager();
    void RunInitializeCallbackOnce();
    Engine::Routine WaitInitialAdManager(float timeout);
    // Posts call to the SDK's user-interface thread and waits on _mre for its answer.
    bool RunBlocking(const std::function<bool()>& call);
    // The routine form: posts call; the routine checks each frame whether it has answered.
    struct PendingCall {
        std::atomic<bool> done{false};
        bool result = false;  // written before done is set, read after it is seen
    };
    static std::shared_ptr<PendingCall> Post(std::function<bool()> call);

    std::shared_ptr<Platform::Ads::InterstitialAd> Interad() const;
    std::shared_ptr<Platform::Ads::AdViewClient> Adview() const;
    std::shared_ptr<Platform::Ads::NativeAdPlacement> Nativead() const;

    // The start flags are touched by the main thread, the SDK thread and the callback thread.
    std::atomic<bool> adCreating{false};
    std::atomic<bool> adCreatingFinished{false};
    std::atomic<bool> maxFinished{false};
    std::function<void()> initializeCallback;
    std::atomic<bool> callbackRun_{false};
    Platform::Ads::AdManager* admanager = nullptr;
    mutable std::mutex placements_;  // adview, interad, nativead are made on the SDK thread
    std::shared_ptr<Platform::Ads::AdViewClient> adview;
    std::shared_ptr<Platform::Ads::InterstitialAd> interad;
    std::shared_ptr<Platform::Ads::NativeAdPlacement> nativead;
    std::atomic<bool> isInitialed{false};
    std::atomic<BannerSize> preferedBannerSize{BannerSize::Banner_Adaptive};
    Platform::Ads::ManualResetEvent _mre{true};
    std::mutex blocking_;

    std::shared_ptr<InterstitialAdListener> interProxy_;
    std::shared_ptr<BannerAdListener> bannerProxy_;
    std::shared_ptr<RewardVideoAdListener> rewardProxy_;
    std::shared_ptr<UniNativeAdListener> nativeProxy_;
    std::shared_ptr<ConfigCenterUpdateListener> configListener_;
    std::shared_ptr<MediationInitializeListener> mediationListener_;
};

}  // namespace Nimbrel
