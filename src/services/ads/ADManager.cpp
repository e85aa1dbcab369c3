#include "services/ads/ADManager.h"

#include <clocale>
#include <exception>
#include <locale>

#include "config/BuildConfig.h"
#include "context/GameContext.h"
#include "data/DataManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Log.h"
#include "services/GoogleOpenAds.h"
#include "services/NimbrelClient.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::Manager {

using Platform::Log;
using Kind = AdEventMailbox::Kind;

namespace {

std::string ConfiguredOpenAdUnitId() {
    const auto& config = Drovak::BuildConfig::Get();
    const auto ads = config.find("ads");
    if (ads != config.end() && ads->is_object()) {
        const auto id = ads->find("appOpenId");
        if (id != ads->end() && id->is_string()) return id->get<std::string>();
    }
    Log::Warning("ADManager: no \"ads\"/\"appOpenId\" in the configuration; app-open adverts will not fill");
    return {};
}

float ConfiguredRewardGrace() {
    const auto& config = Drovak::BuildConfig::Get();
    const auto ads = config.find("ads");
    if (ads != config.end() && ads->is_object()) {
        const auto grace = ads->find("rewardGraceSeconds");
        if (grace != ads->end() && grace->is_number() && grace->get<double>() >= 0)
            return grace->get<float>();
    }
    return ADManager::kDefaultRewardGrace;
}

// Numbers are written and read with a full stop from here on, whatever the device's language; only
// the numeric part changes so texts keep their encoding.
void UseInvariantNumbers() {
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
}

}  // namespace

void ADManager::GetAwake() {
    if (GetObject().Parent() == nullptr) GetObject().DontDestroyOnLoad();
    rewardGraceTime = ConfiguredRewardGrace();

    openads = std::make_shared<Nimbrel::GoogleOpenAds>(openAdUnitId.empty() ? ConfiguredOpenAdUnitId()
                                                                            : openAdUnitId);
    if (!configclient) {
        if (const auto& make = GameContext::Current().makeAdClient) configclient = make();
        if (!configclient) configclient = std::make_shared<Nimbrel::NimbrelClient>();
    }

    // The SDK's events are acted on before anything else in the frame after they arrive.
    scene_ = Engine::Scene::Current();
    if (scene_ != nullptr)
        deliverySystem_ = scene_->AddSystem(
            Engine::FramePhase::Input, "ad events", [this] { DeliverEvents(); }, -1000);

    configclient->SetPreferedBannerSize(Nimbrel::BannerSize::Banner_Adaptive);
    configclient->initialize(this, [this] { OnSdkReady(); });

    UseInvariantNumbers();
    openads->fetchAd();
}

void ADManager::OnDestroy() {
    if (scene_ != nullptr && deliverySystem_ >= 0) scene_->RemoveSystem(deliverySystem_);
    deliverySystem_ = -1;
    if (!configclient) return;
    if (configclient->interadListener && interDismissSub_ != 0)
        configclient->interadListener->OnDismiss.Unsubscribe(interDismissSub_);
    if (configclient->rewardListener) {
        if (rewardEarnedSub_ != 0)
            configclient->rewardListener->OnFinishWithReward.Unsubscribe(rewardEarnedSub_);
        if (rewardDismissSub_ != 0) configclient->rewardListener->OnDismiss.Unsubscribe(rewardDismissSub_);
    }
}

void ADManager::OnSdkReady() {
    ShowBanner();
    LoadInterstitial();
    LoadRewardVideo();
}

void ADManager::ShowBanner() {
    configclient->ShowBanner(0, Nimbrel::BannerPosition::Bottom);
    OnOrientationChange();
    configclient->SetBannerVisibility(true);
}

void ADManager::LoadInterstitial() {
    configclient->LoadInterstitial();
    if (!configclient->interadListener) {
        Log::Warning("ADManager: the client has no interstitial listener");
        return;
    }
    // Handlers hold the mailbox, not the manager: the SDK may still raise after the manager is gone.
    interDismissSub_ = configclient->interadListener->OnDismiss.Subscribe(
        [box = mailbox_](const void*, const Nimbrel::EventArgs&) { box->Post(Kind::InterstitialDismissed); });
}

void ADManager::LoadRewardVideo() {
    if (configclient->rewardListener) {
        rewardEarnedSub_ = configclient->rewardListener->OnFinishWithReward.Subscribe(
            [box = mailbox_](const void*, const Nimbrel::EventArgs&) { box->Post(Kind::RewardEarned); });
        rewardDismissSub_ = configclient->rewardListener->OnDismiss.Subscribe(
            [box = mailbox_](const void*, const Nimbrel::EventArgs&) { box->Post(Kind::RewardDismissed); });
    } else {
        Log::Warning("ADManager: the client has no rewarded listener");
    }
    configclient->LoadRewardVideo();
}

void ADManager::Update() {
    if (adTimer > 0) adTimer -= Engine::Time::DeltaTime();
    if (lateReward_) {
        lateRewardLeft_ -= Engine::Time::UnscaledDeltaTime();
        if (lateRewardLeft_ <= 0) {
            lateReward_ = nullptr;
            Log::Info("ADManager: the rewarded advert closed without a reward; nothing paid");
        }
    }
}

void ADManager::ShowInterstitialAd(InterAdWhere where) {
    if (adTimer > 0) return;
    const int level = DataManager::I().UserData.level;
    if (level < kMinInterstitialLevel) return;
    if (configclient && configclient->ShowInterstitial(0)) {
        SetBlocker(true);
        adTimer = adFreeTime;
        const Handler::IPlaySession* session = DataManager::I().SaveHandler.Session();
        const bool daily = session != nullptr && session->IsDailyChallenge();
        GameContext::Analytics().OnInterShow(InterAdWhereName(where), daily ? 0 : level);
    }
    otherAdShown = true;
}

void ADManager::ShowRewardAd(std::function<void()> callback) {
    SetBlocker(true);
    rewardAdCallBack = std::move(callback);
    if (configclient && configclient->ShowRewardAd()) return;
    // Refused after all (another advert on screen, a consent notice, the advert expired): no event
    // will come, so the attempt ends here rather than leaving the screen covered.
    Log::Info("ADManager: the SDK refused to show the rewarded advert");
    rewardAdCallBack = nullptr;
    SetBlocker(false);
    if (auto* box = UIManager::I().PopMsgHandler()) box->ShowMsgKey(kNoAdMessageKey);
}

bool ADManager::IsRewardLoaded() {
    return configclient && configclient->IsRewardLoaded();
}

bool ADManager::IsInterLoaded() {
    return configclient && configclient->IsInterstitialLoaded(0);
}

void ADManager::SetBannerVisibility(bool show) {
    bannerShow = show;
    Log::Info(std::string("SetBannerVisibility : ") + (show ? "True" : "False"));
    if (configclient) configclient->SetBannerVisibility(show);
}

void ADManager::ForceUpdateBannerPos() {
    if (configclient) configclient->ForceUpdateBannerPosition(Nimbrel::BannerPosition::Bottom);
}

Engine::Routine ADManager::ShowRewardAdCo() {
    if (!configclient) co_return;
    // The answer lives in the routine's frame; the callback gets a plain pointer to it.
    bool result = false;
    bool* resultPtr = &result;
    co_await configclient->ShowRewardAdCo([resultPtr](bool shown) { *resultPtr = shown; });
    Log::Info(std::string("show reward result ") + (result ? "True" : "False"));
}

void ADManager::OnOrientationChange() {
    StartRoutine(ReportOrientation());
}

Engine::Routine ADManager::ReportOrientation() {
    co_await Engine::EndOfFrame();
    const bool landscapeLeft = GameContext::Device().IsLandscapeLeft();
    if (configclient) configclient->UpdateOrientation(landscapeLeft ? 2 : 1);
}

void ADManager::OnApplicationFocus(bool focused) {
    StartRoutine(AfterPauseOrResume(focused));
}

Engine::Routine ADManager::AfterPauseOrResume(bool resumed) {
    co_await Engine::NextFrame();
    if (resumed && !otherAdShown) ShowOpenAd();
    otherAdShown = false;
}

void ADManager::ShowOpenAd() {
    if (adTimer > 0 || !openads) return;
    StartRoutine(openads->isAdAvailable([this](bool available) {
        if (available) {
            Log::Info("opads availab");
            StartRoutine(openads->showAdIfAvailable(nullptr));
            GameContext::Analytics().OnOpenAdShow();
            adTimer = kOpenAdFreeTime;
        } else {
            Log::Info("opads not availab");
            openads->fetchAd();
        }
    }));
}

void ADManager::DeliverEvents() {
    // On a virtual clock frames run far faster than the SDK's threads: let them catch up with last
    // frame's time first, so a scripted run sees adverts end and pay on the same frames every time.
    if (scene_ != nullptr && scene_->Clock().IsVirtual() &&
        dynamic_cast<Nimbrel::NimbrelClient*>(configclient.get()))
        Platform::Ads::AdSdk::getInstance().Settle();
    for (Kind kind : mailbox_->Take()) {
        switch (kind) {
            case Kind::RewardEarned:
                PayReward();
                break;
            case Kind::InterstitialDismissed:
                EndFullScreenAdvert();
                break;
            case Kind::RewardDismissed:
                OnRewardDismissed();
                break;
        }
    }
}

void ADManager::PayReward() {
    // A closed advert still in its grace period is older than the one on screen (a rewarded advert is
    // far longer than the grace), so a reward now is its own.
    if (lateReward_) {
        Log::Info("ADManager: the reward came after its advert closed; paid");
        RunReward(lateReward_);
        otherAdShown = true;
        return;
    }
    if (!rewardAdCallBack)
        Log::Warning("ADManager: a reward arrived with no rewarded advert pending; nothing paid");
    RunReward(rewardAdCallBack);
    EndFullScreenAdvert();
}

void ADManager::OnRewardDismissed() {
    // Closed before its reward: the blocker comes down now, the reward may still follow.
    if (rewardAdCallBack) {
        lateReward_ = std::move(rewardAdCallBack);
        rewardAdCallBack = nullptr;
        lateRewardLeft_ = rewardGraceTime;
        if (lateRewardLeft_ <= 0) lateReward_ = nullptr;
    }
    EndFullScreenAdvert();
}

void ADManager::RunReward(std::function<void()>& pending) {
    // Taken out first, so one attempt pays once even if the SDK reports the reward twice.
    auto reward = std::move(pending);
    pending = nullptr;
    if (!reward) return;
    try {
        reward();
    } catch (const std::exception& e) {
        Log::Error(std::string("ADManager: the reward action failed: ") + e.what());
    }
    adTimer = adFreeTime;
}

void ADManager::EndFullScreenAdvert() {
    SetBlocker(false);
    otherAdShown = true;
}

void ADManager::SetBlocker(bool on) {
    UIManager::I().SetADBlocker(on);
}

}  // namespace Tarnwick::Manager
