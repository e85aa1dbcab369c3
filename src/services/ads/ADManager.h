#pragma once
// ADManager (Tarnwick::Manager): decides when adverts show and what the game does around them. It owns
// the SDK client and the app-open advert, starts the SDK, shows the banner once the SDK is up, paces
// interstitials and app-open adverts on one countdown (adTimer), runs rewarded adverts and hands the
// reward back to the caller one frame after the SDK reports it, and covers the screen with the form
// manager's advert blocker while a full-screen advert runs. The SDK's events come on its own thread;
// they are posted to a mailbox and acted on at the start of the next frame, on the main thread, so a
// reward is always paid inside the frame loop. On a virtual clock (tests, scripts, headless runs) the
// SDK's threads are settled before the mailbox is read, so its time keeps step with the frames and
// a reward pays exactly one frame after the SDK reports it. A component singleton; creating it also
// switches the process to the invariant ("C") number format.
//
// A rewarded advert that the SDK refuses to show (its show call answers false, so no event will ever
// come) ends the attempt at once: the blocker comes down, nothing is paid, and "hint_noad" is shown.
//
// SDKs report the reward and the close in either order. A close before the reward lowers the blocker
// but keeps the attempt's reward action for a short grace period ("ads"/"rewardGraceSeconds" of the
// build configuration, 2 s when absent): a reward within it pays that advert, once; after it the
// attempt is over and a stray reward pays nothing.
#include <functional>
#include <memory>
#include <string>

#include "context/InterAdWhere.h"
#include "engine/core/MonoSingleton.h"
#include "engine/core/Routine.h"
#include "services/INimbrelClient.h"
#include "services/ads/AdEventMailbox.h"

namespace Engine {
class Scene;
}

namespace Nimbrel {
class GoogleOpenAds;
}

namespace Tarnwick::Manager {

class ADManager : public Quillon::Common::MonoSingleton<ADManager> {
    ENGINE_COMPONENT(ADManager)

  public:
    static constexpr float kStartFreeTime = 10.0f;
    static constexpr float kOpenAdFreeTime = 10.0f;
    static constexpr int kMinInterstitialLevel = 5;
    static constexpr const char* kNoAdMessageKey = "hint_noad";

    // The app-open unit id; empty: "ads"/"appOpenId" of the build configuration.
    static inline std::string openAdUnitId;
    static constexpr float kDefaultRewardGrace = 2.0f;

    ADManager() = default;
    // A second copy (a template instantiated twice) is destroyed as it wakes; it shares nothing.
    ADManager(const ADManager& other)
        : Quillon::Common::MonoSingleton<ADManager>(other),
          adFreeTime(other.adFreeTime),
          adTimer(other.adTimer),
          bannerShow(other.bannerShow),
          rewardGraceTime(other.rewardGraceTime) {}

    float adFreeTime = 30.0f;
    float adTimer = kStartFreeTime;
    bool bannerShow = false;
    std::shared_ptr<Nimbrel::INimbrelClient> configclient;
    std::shared_ptr<Nimbrel::GoogleOpenAds> openads;
    bool otherAdShown = false;
    std::function<void()> rewardAdCallBack;
    // Real seconds a reward may still arrive after its advert closed; read from the configuration.
    float rewardGraceTime = kDefaultRewardGrace;

    void ShowInterstitialAd(InterAdWhere where);
    // Callers ask IsRewardLoaded first and show "hint_noad" themselves when it is false.
    void ShowRewardAd(std::function<void()> callback);
    bool IsRewardLoaded();
    bool IsInterLoaded();
    void SetADFreeCountDown(float time) { adTimer = time; }
    void SetBannerVisibility(bool show);
    void ToggleBannerShow() { SetBannerVisibility(!bannerShow); }
    void ForceUpdateBannerPos();
    // Shows a rewarded advert without blocking and only logs the answer; pays nothing.
    Engine::Routine ShowRewardAdCo();
    void OnOrientationChange();
    // The app-open advert, when the countdown allows and one is ready (else a new one is fetched).
    void ShowOpenAd();

    // A rewarded advert was shown and has neither paid nor closed yet.
    bool RewardPending() const { return static_cast<bool>(rewardAdCallBack); }
    // A rewarded advert closed without its reward and the grace period for it is still running.
    bool LateRewardPending() const { return static_cast<bool>(lateReward_); }

  protected:
    void GetAwake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

  private:
    void OnSdkReady();
    void ShowBanner();
    void LoadInterstitial();
    void LoadRewardVideo();
    void DeliverEvents();
    void PayReward();
    void OnRewardDismissed();
    void RunReward(std::function<void()>& reward);
    void EndFullScreenAdvert();
    static void SetBlocker(bool on);
    Engine::Routine ReportOrientation();
    Engine::Routine AfterPauseOrResume(bool resumed);

    std::function<void()> lateReward_;  // the closed advert's reward action, during the grace period
    float lateRewardLeft_ = 0.0f;
    std::shared_ptr<AdEventMailbox> mailbox_ = std::make_shared<AdEventMailbox>();
    Engine::Scene* scene_ = nullptr;
    int deliverySystem_ = -1;
    int interDismissSub_ = 0;
    int rewardEarnedSub_ = 0;
    int rewardDismissSub_ = 0;
};

}  // namespace Tarnwick::Manager
