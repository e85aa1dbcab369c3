/*
 * Drives the advert SDK from start to shutdown. initialize sets up the SDK and the listener
 * proxies; initialAdManager, reached from the configuration update, a time-out or directly, then
 * posts one runnable that creates the placements on the SDK thread. Later requests take a locked
 * copy of a placement pointer and call it directly, post to the SDK thread, block through
 * RunBlocking or await a PendingCall. Reward calls are refused until adCreatingFinished is set,
 * and banner and interstitial calls give up while their placement is null. initialize has to come
 * first, since it sets admanager and the proxies.
 */
#include "services/NimbrelClient.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "config/BuildConfig.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/AdViewClient.h"
#include "platform/ads/ConfigCenter.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/NativeAd.h"
#include "platform/ads/NativeAdPlacement.h"
#include "platform/ads/SdkCrashReporter.h"
#include "platform/device/Log.h"
#include "services/BannerAdListener.h"
#include "services/ConfigCenterUpdateListener.h"
#include "services/InterstitialAdListener.h"
#include "services/MediationInitializeListener.h"
#include "services/RewardVideoAdListener.h"
#include "services/UniNativeAdListener.h"

namespace Nimbrel {
namespace {

using Platform::Log;

// The "ads" section of the build configuration, read once when the class is first used.
struct AdsConfig {
    std::string domain, maxBanner, maxInter, maxReward, networkRewarded;
    std::vector<std::string> networkBanners, testDevices;

    // The lambda runs on the first call only, and the language guards that against concurrent
    // first calls. A change to the build configuration after that is not seen.
    static const AdsConfig& Get() {
        static const AdsConfig config = [] {
            AdsConfig c;
            const auto& root = Drovak::BuildConfig::Get();
            // A missing or non-object section becomes an empty object, so the lookups below yield
            // empty values. contains comes first because operator[] on a const json needs the key
            // to exist.
            const auto ads =
                root.contains("ads") && root["ads"].is_object() ? root["ads"] : nlohmann::json::object();
            // A value of the wrong type counts as absent and gives an empty string, so get never
            // throws here.
            auto text = [&](const char* key) {
                auto it = ads.find(key);
                return it != ads.end() && it->is_string() ? it->get<std::string>() : std::string();
            };
            // Entries that are not strings are skipped and the rest keep their order: ["a", 5,
            // "b"] gives a, b.
            auto list = [&](const char* key) {
                std::vector<std::string> out;
                if (auto it = ads.find(key); it != ads.end() && it->is_array())
                    for (const auto& v : *it)
                        if (v.is_string()) out.push_back(v.get<std::string>());
                return out;
            };
            c.domain = text("makerDomain");
            c.maxBanner = text("maxBanner");
            c.maxInter = text("maxInter");
            c.maxReward = text("maxReward");
            c.networkRewarded = text("networkRewardedId");
            // Padded below to at least two entries, because getLocalConfig reads indexes 0 and 1
            // unchecked. One configured id leaves the second one empty.
            c.networkBanners = list("networkBannerIds");
            c.testDevices = list("testDeviceIds");
            while (c.networkBanners.size() < 2) c.networkBanners.emplace_back();
            return c;
        }();
        return config;
    }
};

// Formats up to 32 frames of the calling thread, one per line. backtrace_symbols returns a single
// allocated block, so one free releases all the strings; if it returns null the loop is skipped
// and the result is empty.
std::string StackTrace() {
    void* frames[32];
    const int count = ::backtrace(frames, 32);
    char** symbols = ::backtrace_symbols(frames, count);
    std::string out;
    for (int i = 0; symbols && i < count; ++i) out += std::string(symbols[i]) + "\n";
    std::free(symbols);
    return out;
}

}  // namespace

const std::string& NimbrelClient::maxBanner() {
    return AdsConfig::Get().maxBanner;
}
const std::string& NimbrelClient::maxInter() {
    return AdsConfig::Get().maxInter;
}
const std::string& NimbrelClient::maxReward() {
    return AdsConfig::Get().maxReward;
}

NimbrelClient::NimbrelClient() = default;

NimbrelClient::~NimbrelClient() {
    // Runnables already posted may still point at this client: let them finish first.
    Activity().Settle();
}

Platform::Ads::AdSdk& NimbrelClient::Activity() {
    return Platform::Ads::AdSdk::getInstance();
}

// ordered_json keeps insertion order, where plain json would sort the keys, so the text lists
// banner, inter, _rewarded as written. In the banner list the max entry comes first, then the
// google entries with bids 0.6 and 0.3.
std::string NimbrelClient::getLocalConfig() const {
    const auto& c = AdsConfig::Get();
    nlohmann::ordered_json banner = {
        {"type", "priority"},
        {"ad",
         {nlohmann::ordered_json{{"type", "max"}, {"id", c.maxBanner}, {"valid", 30}},
          nlohmann::ordered_json{
              {"type", "google"}, {"id", c.networkBanners[0]}, {"valid", 30}, {"bid", 0.6}},
          nlohmann::ordered_json{
              {"type", "google"}, {"id", c.networkBanners[1]}, {"valid", 30}, {"bid", 0.3}}}}};
    nlohmann::ordered_json inter = {{"type", "priority"},
                                    {"ad", {nlohmann::ordered_json{{"type", "max"}, {"id", c.maxInter}}}}};
    nlohmann::ordered_json rewarded = {
        {"type", "priority"},
        {"ad",
         {nlohmann::ordered_json{{"type", "max"}, {"id", c.maxReward}},
          nlohmann::ordered_json{{"type", "google"}, {"id", c.networkRewarded}}}}};
    nlohmann::ordered_json root;
    root["ad"]["banner"] = banner;
    root["ad"]["inter"] = inter;
    root["ad"]["_rewarded"] = rewarded;
    const std::string text = root.dump();
    Log::Info(text);
    return text;
}

// Starts the SDK, wires the listeners and then begins a bounded wait. The routine and the direct
// path both end in RunInitializeCallbackOnce, so the callback runs at most once.
void NimbrelClient::initialize(Engine::Component* hostComponent, std::function<void()> callback) {
    host = hostComponent;
    initializeCallback = std::move(callback);
    isInitialed = true;
    auto& sdk = Activity();
    admanager = &sdk.GetAdManager();
    for (const auto& id : AdsConfig::Get().testDevices) admanager->addTestDevices(id);
    admanager->enableAttribution(true);
    sdk.initialize(AdsConfig::Get().domain, getLocalConfig());

    // Each proxy is held twice: the typed pointer is what load calls hand to the SDK, and the
    // inherited listener pointer is where the game subscribes. Both must name the same object or
    // the game's events would never fire.
    interProxy_ = std::make_shared<InterstitialAdListener>();
    bannerProxy_ = std::make_shared<BannerAdListener>();
    rewardProxy_ = std::make_shared<RewardVideoAdListener>();
    nativeProxy_ = std::make_shared<UniNativeAdListener>();
    interadListener = interProxy_;
    bannerListener = bannerProxy_;
    rewardListener = rewardProxy_;
    nativeListener = nativeProxy_;

    configListener_ = std::make_shared<ConfigCenterUpdateListener>();
    // Subscribed before the listener is given to the SDK, and that before checkConfigUD, so an
    // update reported from then on finds its handler.
    configListener_->OnConfigCenterUpdated.Subscribe([this](const void*, const EventArgs&) {
        Log::Info("call initial Admanager in callback");
        initialAdManager();
    });
    sdk.getConfigCenter().setOnConfigCenterUpdateListener(configListener_);

    // An expected update gets 3 seconds before the manager starts without it. Otherwise the
    // time-out is 0, and the manager starts on the first frame with a positive delta.
    const bool updateExpected = sdk.checkConfigUD();
    if (auto* h = host.Get()) {
        if (h->StartRoutine(WaitInitialAdManager(updateExpected ? 3.0f : 0.0f))) return;
        // An inactive host runs no routine: start without waiting rather than never.
        Log::Warning("ad client: host cannot run routines, starting without waiting");
    }
    // Reached with no host, or with one that cannot run routines. The callback then runs straight
    // after the posting, possibly before the placements exist, so callers must cope with null
    // placements.
    initialAdManager();
    RunInitializeCallbackOnce();
}

void NimbrelClient::initialAdManager() {
    // The configuration callback and the waiting routine can both get here, on different threads.
    // exchange lets the first one through and turns the rest away, so the placements are created
    // once.
    if (adCreating.exchange(true)) return;
    Log::Info("Enter initialAdManager");
    admanager->setCrashReporter(std::make_shared<Platform::Ads::SdkCrashReporter>());
    // The preferred size is read here, once, before onCreate is posted.
    admanager->setPreferedBannerSize(static_cast<int>(preferedBannerSize.load()));
    mediationListener_ = std::make_shared<MediationInitializeListener>();
    mediationListener_->OnMediationInitialized.Subscribe([this](const void*, const EventArgs&) {
        Log::Info("max finished");
        maxFinished = true;
    });
    // The runnable holds its own reference, so the listener lives until it has run.
    auto mediation = mediationListener_;
    Activity().runOnUiThread([this, mediation] {
        auto& sdk = Activity();
        try {
            // Set before onCreate, so that mediation finishing early is not missed and maxFinished
            // gets set.
            admanager->setMediationInitListener(mediation);
            admanager->onCreate();
            if (USEINTER) {
                // The placement is made outside the lock, which covers only the pointer
                // assignment. A main-thread getter therefore never waits for the SDK to create an
                // advert.
                auto made = admanager->getInterstitialAd("inter");
                std::lock_guard lock(placements_);
                interad = made;
            }
            if (USEBANNER) {
                auto made = std::make_shared<Platform::Ads::AdViewClient>(sdk, "banner", 2);
                std::lock_guard lock(placements_);
                adview = made;
            }
            if (USENATIVE) {
                auto made = admanager->getUniNativeAd("native");
                std::lock_guard lock(placements_);
                nativead = made;
            }
            admanager->onStart();
            admanager->onResume();
        } catch (const std::exception& e) {
            Log::Error(e.what());
            Log::Error(StackTrace());
        }
        // Set after an exception as well. Placements not yet made stay null, but the waiting
        // routine need not run to its final time-out on account of this flag.
        adCreatingFinished = true;
    });
}

void NimbrelClient::RunInitializeCallbackOnce() {
    if (callbackRun_.exchange(true)) return;
    if (initializeCallback) initializeCallback();
}

// Waits for both flags, with two limits. For a timeout of 3 the final one is 6: at 0.5 seconds a
// frame, elapsed is 3.0 on the sixth frame, which is not above 3, so the seventh starts the
// manager, and the thirteenth, at 6.5, gives up.
Engine::Routine NimbrelClient::WaitInitialAdManager(float timeout) {
    double elapsed = 0;
    const double finalTimeout = timeout + 3.0;
    bool timedOut = false;
    while (!adCreatingFinished || !maxFinished) {
        co_await Engine::NextFrame();
        // Flags set while the routine was suspended end the wait here, before the frame's time is
        // counted.
        if (adCreatingFinished && maxFinished) break;
        elapsed += Engine::Time::DeltaTime();
        if (!timedOut && elapsed > timeout) {
            timedOut = true;
            Log::Info("timeout for wait config update");
            // Does nothing if the configuration update has already started the manager.
            initialAdManager();
        }
        if (elapsed > finalTimeout) {
            Log::Info("final timeout for wait initialAdManager");
            // Forcing both flags ends the loop and also opens the reward calls, which test
            // adCreatingFinished. A runnable that finishes later still fills in its placements.
            adCreatingFinished = true;
            maxFinished = true;
        }
    }
    RunInitializeCallbackOnce();
}

// Returns a copy made under the lock, so the caller's placement stays alive after the lock is
// released. Null until the SDK thread has made it; the next two getters work alike.
std::shared_ptr<Platform::Ads::InterstitialAd> NimbrelClient::Interad() const {
    std::lock_guard lock(placements_);
    return interad;
}
std::shared_ptr<Platform::Ads::AdViewClient> NimbrelClient::Adview() const {
    std::lock_guard lock(placements_);
    return adview;
}
std::shared_ptr<Platform::Ads::NativeAdPlacement> NimbrelClient::Nativead() const {
    std::lock_guard lock(placements_);
    return nativead;
}

bool NimbrelClient::RunBlocking(const std::function<bool()>& call) {
    auto& sdk = Activity();
    if (sdk.UiThread().IsCurrent()) {
        // Waiting here for our own thread would never end.
        Log::Error("ad client: blocking call made on the SDK thread");
        return call();
    }
    // One blocking call at a time even if a listener handler on another thread makes one.
    std::lock_guard serial(blocking_);
    bool answer = false;
    // Must come before the posting. If the runnable could call Set first, this Reset would erase
    // it and WaitOne would never return.
    _mre.Reset();
    // Capturing locals by reference works because this function stays in WaitOne until Set, and
    // answer is written before Set.
    if (!sdk.runOnUiThread([&] {
            answer = call();
            _mre.Set();
        })) {
        // No runnable will signal now, so the Reset above is undone here.
        _mre.Set();
        return false;  // the SDK is shutting down
    }
    _mre.WaitOne();
    return answer;
}

// The runnable and the caller share the state, so a routine destroyed while waiting leaves the
// runnable valid memory to write to.
std::shared_ptr<NimbrelClient::PendingCall> NimbrelClient::Post(std::function<bool()> call) {
    auto state = std::make_shared<PendingCall>();
    Activity().runOnUiThread([state, call = std::move(call)] {
        state->result = call();
        state->done = true;
    });
    return state;
}

// Works before initialize too, by asking the SDK for its manager. Position 2 is also the value the
// banner view is constructed with, so a position chosen through ShowBanner is replaced here.
void NimbrelClient::UpdateOrientation(int targetOri) {
    auto view = Adview();
    auto* manager = admanager ? admanager : &Activity().GetAdManager();
    Activity().runOnUiThread([manager, targetOri, view] {
        manager->onOritationChange(targetOri);
        if (view) view->setPosition(2);
    });
}

int NimbrelClient::getSuggestBannerAdHeight() {
    return admanager ? admanager->getSuggestBannerAdHeight()
                     : Activity().GetAdManager().getSuggestBannerAdHeight();
}

// The place id is ignored. The position is set before the load, and the outcome arrives through
// bannerProxy_'s events.
void NimbrelClient::ShowBanner(int, BannerPosition pos) {
    if (auto view = Adview()) {
        view->setPosition(static_cast<int>(pos));
        view->load(bannerProxy_);
    }
}

void NimbrelClient::SetBannerVisibility(bool show) {
    if (auto view = Adview()) view->setVisibility(show);
}

void NimbrelClient::SetBannerVisibility(bool show, bool autopause) {
    if (auto view = Adview()) view->setVisibility(show, autopause);
}

// The size is stored in any case, but initialAdManager reads it once. After that, a new value
// changes only what PreferedBannerSize reports.
void NimbrelClient::SetPreferedBannerSize(BannerSize size) {
    preferedBannerSize = size;
    if (isInitialed) Log::Error("SetPreferedBannerSize should called before NimbrelClient.initialize()");
}

void NimbrelClient::ForceUpdateBannerPosition(BannerPosition pos) {
    if (auto view = Adview()) view->setPosition(static_cast<int>(pos));
}

// Holds up the calling thread until the SDK thread answers; IsBannerLoadedCo asks the same
// question across frames.
bool NimbrelClient::IsBannerLoaded() {
    auto view = Adview();
    if (!view) return false;
    return RunBlocking([view] { return view->isLoaded(); });
}

// With no banner the callback gets false without any suspension. Otherwise pending lives in the
// routine's frame, which keeps the awaiter's plain pointer valid until done is seen; only then is
// result read. The other Co methods follow this pattern.
Engine::Routine NimbrelClient::IsBannerLoadedCo(ResultCallback callback) {
    auto view = Adview();
    if (!view) {
        if (callback) callback(false);
        co_return;
    }
    auto pending = Post([view] { return view->isLoaded(); });
    // A named awaiter holding a plain pointer: g++ 12 may destroy a co_await temporary twice.
    Engine::WaitUntil answered([p = pending.get()] { return p->done.load(); });
    co_await answered;
    if (callback) callback(pending->result);
}

int NimbrelClient::getCurrentSuggestBannerAdHeight() {
    auto view = Adview();
    return view ? view->getSuggestHeight() : 0;
}

// Returns without waiting: the outcome arrives as OnSuccess or OnFailure. The captured copies keep
// the placement and its proxy alive until the runnable has run.
void NimbrelClient::LoadInterstitial() {
    auto inter = Interad();
    if (!inter) return;
    auto listener = interProxy_;
    Activity().runOnUiThread([inter, listener] { inter->load(listener); });
}

bool NimbrelClient::IsInterstitialLoaded(int) {
    auto inter = Interad();
    if (!inter) {
        Log::Info("initial error");
        return false;
    }
    return RunBlocking([inter] { return inter->isLoaded(); });
}

Engine::Routine NimbrelClient::IsInterstitialLoadedCo(int, ResultCallback callback) {
    auto inter = Interad();
    if (!inter) {
        Log::Info("initial error");
        if (callback) callback(false);
        co_return;
    }
    auto pending = Post([inter] { return inter->isLoaded(); });
    // A named awaiter holding a plain pointer: g++ 12 may destroy a co_await temporary twice.
    Engine::WaitUntil answered([p = pending.get()] { return p->done.load(); });
    co_await answered;
    if (callback) callback(pending->result);
}

// Interad is only a gate here: a non-null placement means initialize has set admanager. The show
// itself finds the advert by the name "inter", which must match the one used in initialAdManager.
bool NimbrelClient::ShowInterstitial(int placeid) {
    if (!Interad()) {
        Log::Info("initial error");
        return false;
    }
    return RunBlocking([this, placeid] { return admanager->showInterAd("inter", placeid); });
}

Engine::Routine NimbrelClient::ShowInterstitialCo(int placeid, ResultCallback callback) {
    if (!Interad()) {
        Log::Info("initial error");
        if (callback) callback(false);
        co_return;
    }
    auto pending = Post([this, placeid] { return admanager->showInterAd("inter", placeid); });
    // A named awaiter holding a plain pointer: g++ 12 may destroy a co_await temporary twice.
    Engine::WaitUntil answered([p = pending.get()] { return p->done.load(); });
    co_await answered;
    if (callback) callback(pending->result);
}

// Rewarded adverts have no placement pointer, so adCreatingFinished is the gate. It is set only
// after initialize has assigned admanager, which makes the dereference valid.
void NimbrelClient::LoadRewardVideo() {
    if (!adCreatingFinished) return;
    auto listener = rewardProxy_;
    Activity().runOnUiThread([this, listener] { admanager->loadRewardAd(listener); });
}

bool NimbrelClient::IsRewardLoaded() {
    if (!adCreatingFinished) return false;
    return RunBlocking([this] { return admanager->isRewardAdLoaded(); });
}

Engine::Routine NimbrelClient::IsRewardLoadedCo(ResultCallback callback) {
    if (!adCreatingFinished) {
        if (callback) callback(false);
        co_return;
    }
    auto pending = Post([this] { return admanager->isRewardAdLoaded(); });
    // A named awaiter holding a plain pointer: g++ 12 may destroy a co_await temporary twice.
    Engine::WaitUntil answered([p = pending.get()] { return p->done.load(); });
    co_await answered;
    if (callback) callback(pending->result);
}

// The result is showReward's answer to the request; the earned reward is reported separately,
// through OnFinishWithReward.
bool NimbrelClient::ShowRewardAd() {
    if (!adCreatingFinished) return false;
    return RunBlocking([this] { return admanager->showReward(); });
}

Engine::Routine NimbrelClient::ShowRewardAdCo(ResultCallback callback) {
    if (!adCreatingFinished) {
        if (callback) callback(false);
        co_return;
    }
    auto pending = Post([this] { return admanager->showReward(); });
    // A named awaiter holding a plain pointer: g++ 12 may destroy a co_await temporary twice.
    Engine::WaitUntil answered([p = pending.get()] { return p->done.load(); });
    co_await answered;
    if (callback) callback(pending->result);
}

// While USENATIVE is false no native placement is created, so this does nothing, IsNativeAdLoaded
// returns false and GetValidNativeAd returns null.
void NimbrelClient::LoadNativeAd() {
    if (auto native = Nativead()) native->load(nativeProxy_);
}

bool NimbrelClient::IsNativeAdLoaded() {
    auto native = Nativead();
    return native && native->isLoaded();
}

std::shared_ptr<Platform::Ads::NativeAd> NimbrelClient::GetValidNativeAd() {
    auto native = Nativead();
    return native ? native->getFirstValidAd() : nullptr;
}

void NimbrelClient::ReloadNativeAd(std::shared_ptr<Platform::Ads::NativeAd> ad) {
    if (!ad) return;
    Activity().runOnUiThread([ad] { ad->reload(); });
}

// Undoes the start in reverse: pause, stop and destroy answer onResume, onStart and onCreate. It
// blocks, so the manager's shutdown has run before the caller goes on. The returned true only fits
// RunBlocking's signature.
void NimbrelClient::CleanUp() {
    if (auto view = Adview()) view->destroy();
    if (!admanager) return;
    RunBlocking([this] {
        admanager->onPause();
        admanager->onStop();
        admanager->onDestroy();
        return true;
    });
}

}  // namespace Nimbrel
