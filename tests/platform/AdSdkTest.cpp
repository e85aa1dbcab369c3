// The in-process advertising SDK: loading with its settings, showing, rewards, keeping adverts loaded,
// remote configuration timing, consent, and which thread raises what.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ads/AdLayout.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/ConfigCenter.h"
#include "platform/ads/ConsentManager.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/device/Locale.h"
#include "platform/device/Log.h"

using namespace Platform::Ads;

namespace {

// Records every event with the thread that raised it.
struct Recorder : InterstitialAdListener, RewardedAdListener {
    // Guards both vectors, because the SDK raises events on its callback thread while the test
    // reads them from its own.
    std::mutex mutex;
    std::vector<std::string> events;
    // Runs parallel to events: Add appends to both under one lock, so entry i names the thread
    // that raised event i.
    std::vector<std::thread::id> threads;
    void Add(const std::string& e) {
        std::lock_guard lock(mutex);
        events.push_back(e);
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so a test can compare it at leisure while further events
    // arrive.
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex);
        return events;
    }
    void onSuccess(const AdRef& ad) override { Add(std::string(AdKindName(ad.kind)) + ":success"); }
    void onFailure(const AdRef& ad) override { Add(std::string(AdKindName(ad.kind)) + ":failure"); }
    void onShow(const AdRef& ad, const std::string& source, const std::string& id) override {
        // Keeps the source but records just whether an id was given, since its value may vary:
        // "interstitial:show:house:id" with one, a bare colon at the end without.
        Add(std::string(AdKindName(ad.kind)) + ":show:" + source + (id.empty() ? ":" : ":id"));
    }
    void onClick(const AdRef& ad) override { Add(std::string(AdKindName(ad.kind)) + ":click"); }
    void onDismiss(const AdRef& ad) override { Add(std::string(AdKindName(ad.kind)) + ":dismiss"); }
    void onFinishWithReward(const AdRef& ad) override { Add(std::string(AdKindName(ad.kind)) + ":reward"); }
};

// Delays in seconds of the SDK's own clock, short and well apart so that a test can stop between
// two of them: mediation at 0.2, a load at 0.5, the configuration at 1.0. An advert can be closed
// some time before its full length, which leaves room to leave early.
AdSdkSettings Quick() {
    AdSdkSettings s;
    s.loadLatency = 0.5;
    s.mediationDelay = 0.2;
    s.configUpdateDelay = 1.0;
    s.interstitialLength = 4;
    s.interstitialCloseAfter = 2;
    s.rewardedLength = 6;
    s.rewardedSkipAfter = 1;
    s.retryDelay = 2;
    return s;
}

// Advancing the clock makes work due on other threads; settling lets it finish, so that the checks
// after a Step do not race with the events.
void Step(AdSdk& sdk, double seconds) {
    sdk.Advance(seconds);
    sdk.Settle();
}

// A point 10 units inside the close button on both axes.
const float kCloseX = AdLayout::CloseButton.x + 10, kCloseY = AdLayout::CloseButton.y + 10;

}  // namespace

TEST(AdSdk, InterstitialLoadsShowsClosesAfterCountdownAndLoadsTheNext) {
    Platform::Log::SetConsoleEnabled(false);
    AdSdk sdk(Quick());
    auto rec = std::make_shared<Recorder>();
    auto inter = sdk.GetAdManager().getInterstitialAd("inter");
    inter->load(rec);
    // Settles without moving the clock, so the load has been requested but its 0.5 s have not
    // begun to pass.
    sdk.Settle();
    EXPECT_FALSE(inter->isLoaded()) << "answers only after the load latency";
    Step(sdk, 0.6);
    ASSERT_TRUE(inter->isLoaded());
    ASSERT_TRUE(sdk.GetAdManager().showInterAd("inter", 0));
    sdk.Settle();
    EXPECT_TRUE(sdk.IsPresenting());
    EXPECT_FALSE(sdk.GetAdManager().showInterAd("inter", 0)) << "one full-screen advert at a time";

    // The tap is taken, hence true, yet it does not close the advert: the 2 s countdown has not
    // run.
    EXPECT_TRUE(sdk.HandleTap(kCloseX, kCloseY)) << "taps on the advert never reach the game";
    EXPECT_TRUE(sdk.IsPresenting()) << "not closable before its countdown";
    // Past the 2 s countdown but before the 4 s length: closing becomes possible while the advert
    // is still up.
    Step(sdk, 2.1);
    ASSERT_TRUE(sdk.Snapshot().fullScreen->closable);
    EXPECT_TRUE(sdk.HandleTap(kCloseX, kCloseY));
    sdk.Settle();
    EXPECT_FALSE(sdk.IsPresenting());
    EXPECT_FALSE(sdk.HandleTap(kCloseX, kCloseY)) << "with nothing up, taps belong to the game";
    // The test never calls load again; the advert does so itself, and 0.6 s covers the latency.
    Step(sdk, 0.6);
    EXPECT_TRUE(inter->isLoaded()) << "the next advert loads after a show";
    // The refused second show and the early tap leave no trace here, and a tap on the close button
    // does not count as a click.
    EXPECT_EQ(rec->Events(), (std::vector<std::string>{"interstitial:success", "interstitial:show:house:id",
                                                       "interstitial:dismiss", "interstitial:success"}));
}

TEST(AdSdk, RewardIsEarnedOnlyWhenTheCountdownEnds) {
    Platform::Log::SetConsoleEnabled(false);
    struct Case {
        double watch;
        bool rewarded;
    };
    // 1.5 s is past the 1 s after which the advert may be skipped but short of its 6 s, so it
    // closes without a reward. 6.1 s is past the full length and earns it.
    for (const Case c : {Case{1.5, false}, Case{6.1, true}}) {
        AdSdk sdk(Quick());
        auto rec = std::make_shared<Recorder>();
        auto& ads = sdk.GetAdManager();
        ads.loadRewardAd(rec);
        Step(sdk, 0.6);
        ASSERT_TRUE(ads.isRewardAdLoaded());
        ASSERT_TRUE(ads.showReward());
        Step(sdk, c.watch);
        EXPECT_TRUE(sdk.HandleTap(kCloseX, kCloseY));
        sdk.Settle();
        EXPECT_FALSE(sdk.IsPresenting());
        const auto events = rec->Events();
        const bool got = std::find(events.begin(), events.end(), "rewarded:reward") != events.end();
        EXPECT_EQ(got, c.rewarded) << "watched " << c.watch;
        // A reward, where there is one, is reported before the dismissal, so a listener can rely
        // on dismiss as the end of the show.
        EXPECT_EQ(events.back(), "rewarded:dismiss");
    }
}

TEST(AdSdk, NoFillAndFailuresKeepRetrying) {
    Platform::Log::SetConsoleEnabled(false);
    AdSdkSettings s = Quick();
    // Applied on top of Quick, whose latency and retry delay still set the timing below.
    ASSERT_TRUE(s.ApplyOverride("never-ready"));
    AdSdk sdk(s);
    auto rec = std::make_shared<Recorder>();
    sdk.GetAdManager().loadRewardAd(rec);
    Step(sdk, 0.6);
    // The first answer fails after 0.5 s. A retry waits 2 s and then takes another 0.5 s, so 2.6 s
    // more holds the second failure and no third.
    Step(sdk, 2.6);
    EXPECT_FALSE(sdk.GetAdManager().isRewardAdLoaded());
    EXPECT_FALSE(sdk.GetAdManager().showReward());
    EXPECT_EQ(rec->Events(), (std::vector<std::string>{"rewarded:failure", "rewarded:failure"}));
}

TEST(AdSdk, OverridesAcceptPresetsAndSingleValues) {
    AdSdkSettings s;
    EXPECT_TRUE(s.ApplyOverride("slow"));
    // The preset makes the delay negative, unlike the positive delay in Quick.
    EXPECT_LT(s.configUpdateDelay, 0);
    EXPECT_TRUE(s.ApplyOverride("fillRate=0.25"));
    EXPECT_DOUBLE_EQ(s.fillRate, 0.25);
    EXPECT_TRUE(s.ApplyOverride("configUpdateExpected=false"));
    EXPECT_FALSE(s.configUpdateExpected);
    EXPECT_FALSE(s.ApplyOverride("fillRate=lots"));
    EXPECT_FALSE(s.ApplyOverride("nonsense=1"));
    // Neither refused override has touched the value set before: a bad number and an unknown key
    // both return false.
    EXPECT_DOUBLE_EQ(s.fillRate, 0.25);
}

TEST(AdSdk, ConfigUpdateAndMediationArriveAfterTheirDelaysOnTheCallbackThread) {
    Platform::Log::SetConsoleEnabled(false);
    struct Listener : ConfigUpdateListener, MediationInitListener {
        // Atomic because the callback thread writes these while the test thread reads them.
        std::atomic<int> updates{0}, mediation{0};
        // Starts true and can only turn false, so by itself it proves nothing; the check that
        // updates is 1 shows that the handler really ran.
        std::atomic<bool> onCallbackThread{true};
        AdSdk* sdk = nullptr;
        void onConfigCenterUpdated() override {
            ++updates;
            if (!sdk->CallbackThread().IsCurrent()) onCallbackThread = false;
        }
        void onMediationInitialized() override { ++mediation; }
    };
    AdSdk sdk(Quick());
    auto l = std::make_shared<Listener>();
    // Must be set before the listener is registered, as the handler uses the pointer without a
    // check.
    l->sdk = &sdk;
    sdk.initialize("ads.example.invalid",
                   R"({"ad":{"inter":{"type":"priority","ad":[{"type":"max","id":"x"}]}}})");
    // Both listeners are in place before onCreate, so an event that follows from it finds someone
    // to tell.
    sdk.getConfigCenter().setOnConfigCenterUpdateListener(l);
    sdk.GetAdManager().setMediationInitListener(l);
    sdk.GetAdManager().onCreate();
    EXPECT_TRUE(sdk.checkConfigUD());
    // At 0.3 s the mediation delay of 0.2 has passed and the configuration's 1.0 has not. The next
    // step brings the clock to 1.1, past both.
    Step(sdk, 0.3);
    EXPECT_EQ(l->mediation, 1);
    EXPECT_EQ(l->updates, 0);
    Step(sdk, 0.8);
    EXPECT_EQ(l->updates, 1);
    EXPECT_TRUE(l->onCallbackThread);
    ASSERT_TRUE(sdk.CurrentConfig());
    // The id comes from the JSON passed to initialize: the first entry under "inter".
    EXPECT_EQ(sdk.CurrentConfig()->FirstUnitId("inter"), "x");
}

TEST(AdSdk, ConsentNoticeShowsOnceAndTheAnswerIsKept) {
    Platform::Log::SetConsoleEnabled(false);
    // The process id in the name keeps test runs going at the same time out of each other's
    // folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("drovak-consent-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    AdSdkSettings everywhere = Quick();
    everywhere.consentEverywhere = true;
    {
        // The block ends this SDK's life, so the second one below can know the answer only from
        // the folder they share.
        AdSdk sdk(everywhere, {}, dir);
        sdk.Consent().onCreate();
        ASSERT_TRUE(sdk.IsPresenting());
        EXPECT_TRUE(sdk.HandleTap(5, 5)) << "the notice takes every tap until answered";
        EXPECT_TRUE(sdk.IsPresenting());
        EXPECT_TRUE(sdk.HandleTap(AdLayout::ConsentDecline.x + 5, AdLayout::ConsentDecline.y + 5));
        EXPECT_FALSE(sdk.IsPresenting());
        EXPECT_EQ(sdk.Consent().CurrentAnswer(), ConsentManager::Answer::Declined);
    }
    {
        AdSdk sdk(everywhere, {}, dir);
        sdk.Consent().onCreate();
        EXPECT_FALSE(sdk.IsPresenting()) << "asked once per install";
        // It is the refusal that was kept, not merely the fact that the question was asked.
        EXPECT_FALSE(sdk.Consent().Personalised());
        sdk.Consent().reset();
        sdk.Consent().onCreate();
        EXPECT_TRUE(sdk.IsPresenting()) << "reset asks again";
    }
    std::filesystem::remove_all(dir);
}

// The notice shows only where the settings require it: in one of their regions (the phone's country)
// or everywhere; elsewhere nothing is asked or stored, so a later start in such a region asks.
TEST(AdSdk, ConsentIsAskedWhereTheSettingsRequireIt) {
    Platform::Log::SetConsoleEnabled(false);
    const auto dir =
        std::filesystem::temp_directory_path() / ("drovak-consent-region-" + std::to_string(::getpid()));
    struct Case {
        const char* country;
        std::vector<std::string> regions;
        bool everywhere;
        bool asked;
    };
    // One case for each way to decide: a country on the list, a country off it, and an empty list
    // overruled by the everywhere setting.
    for (const Case& c : {Case{"DE", {"DE", "FR"}, false, true}, Case{"US", {"DE", "FR"}, false, false},
                          Case{"US", {}, true, true}}) {
        SCOPED_TRACE(c.country);
        // An answer kept from the previous case would stop the notice from showing, so each case
        // starts with no folder.
        std::filesystem::remove_all(dir);
        Platform::Locale::SetOverrides("", c.country);
        AdSdkSettings settings = Quick();
        settings.consentRegions = c.regions;
        settings.consentEverywhere = c.everywhere;
        AdSdk sdk(settings, {}, dir);
        sdk.Consent().onCreate();
        EXPECT_EQ(sdk.IsPresenting(), c.asked);
        // Holds even where the notice is up: showing it stores nothing, so quitting without an
        // answer means being asked again.
        EXPECT_EQ(std::filesystem::exists(sdk.Consent().StorePath()), false);
        // The tap lands where the accept button would be. With no notice up it answers nothing, so
        // Personalised turns true just in the cases that asked.
        sdk.HandleTap(AdLayout::ConsentAccept.x + 5, AdLayout::ConsentAccept.y + 5);
        EXPECT_EQ(sdk.Consent().Personalised(), c.asked);
    }
    // The overrides belong to the process, not to an SDK, and would otherwise carry over into
    // later tests.
    Platform::Locale::SetOverrides("", "");
    std::filesystem::remove_all(dir);
    // The build's settings name the region, and a key=value override can ask everywhere.
    AdSdkSettings built = AdSdkSettings::FromBuildConfig();
    EXPECT_NE(std::find(built.consentRegions.begin(), built.consentRegions.end(), "DE"),
              built.consentRegions.end());
    // Asking everywhere is added to the regions and does not replace them: "DE" must still be
    // listed afterwards.
    EXPECT_TRUE(built.ApplyOverride("consentEverywhere=true"));
    EXPECT_TRUE(built.consentEverywhere);
    EXPECT_NE(std::find(built.consentRegions.begin(), built.consentRegions.end(), "DE"),
              built.consentRegions.end());
    // This preset has to clear both conditions, the list and the flag, since either one alone is
    // enough to bring up the notice.
    EXPECT_TRUE(built.ApplyOverride("no-consent"));
    EXPECT_TRUE(built.consentRegions.empty());
    EXPECT_FALSE(built.consentEverywhere);
}
