// The ad policy over the in-process SDK on the virtual clock: rewards, the advert blocker, the SDK's
// refusal, interstitial pacing and the level rule, app-open on resume, and what creation sets up.
#include <atomic>
#include <locale>
#include <string>
#include <utility>
#include <vector>

#include "../services/AdTestRig.h"
#include "context/GameContext.h"
#include "data/DataManager.h"
#include "data/handler/IPlaySession.h"
#include "engine/core/Log.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "engine/text/Text.h"
#include "engine/tween/TweenManager.h"
#include "platform/ads/AdManager.h"
#include "services/ads/ADManager.h"
#include "ui/forms/UIManager.h"

namespace {

using Platform::Ads::AdKind;
using Tarnwick::Manager::ADManager;
using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::InterAdWhere;
using Tarnwick::Manager::UIManager;

// Settings for a quick SDK run under the named preset. An unknown preset fails the calling test
// here instead of letting it run on the wrong behaviour. Callers may still change the returned
// copy, as the early-close test does with autoClose.
Platform::Ads::AdSdkSettings Sdk(const std::string& preset = "always-ready") {
    auto s = AdTest::QuickSdk();
    s.autoClose = true;  // nobody taps the close button in these runs
    EXPECT_TRUE(s.ApplyOverride(preset));
    return s;
}

// The impressions the ad policy reports.
struct AdReports : Tarnwick::IAnalytics {
    std::vector<std::pair<std::string, int>> inters;
    int openAds = 0;
    void OnInterShow(const std::string& where, int level) override { inters.emplace_back(where, level); }
    void OnOpenAdShow() override { ++openAds; }
};

// A level play session that is in the daily challenge.
struct DailySession : Tarnwick::Manager::Handler::IPlaySession {
    bool CanSaveBoard() const override { return false; }
    bool IsDailyChallenge() const override { return true; }
    Tarnwick::Manager::Handler::PlaySnapshot Capture() const override { return {}; }
    void RestoreState(const Tarnwick::Manager::Handler::PlaySnapshot&) override {}
    void PushMove(const Move&) override {}
};

// The context a test set up, with the reports watched.
Tarnwick::GameContext Watching(AdReports& reports) {
    Tarnwick::GameContext context = Tarnwick::GameContext::Current();
    context.analytics = &reports;
    return context;
}

class AdPolicy {
  public:
    explicit AdPolicy(Platform::Ads::AdSdkSettings settings) : rig(settings) {
        Engine::SaveStore::SetDefaultFolder(rig.folder.string());
        Engine::Preferences::SetDefaultFolder(rig.folder.string());
        // The plain form manager's notes about its missing template are expected here.
        previousSink = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        ads = &ADManager::I();
        rig.Seconds(2);  // the SDK starts and loads
    }
    ~AdPolicy() {
        rig.Sdk().Settle();
        if (!DataManager::IsNull()) DataManager::I().SaveHandler.SetSession(nullptr);
        Engine::TweenManager::Instance().KillAll();
        Engine::Log::SetSink(previousSink);
    }

    bool Blocker() { return UIManager::I().adBlocker->ActiveSelf(); }
    // Reads the text of the message handler that the form manager keeps, which is where a refused
    // show tells the player.
    std::string Message() { return UIManager::I().PopMsgHandler()->MsgText->GetText(); }
    std::optional<AdKind> OnScreen() {
        auto shown = rig.Sdk().Snapshot().fullScreen;
        return shown ? std::optional(shown->kind) : std::nullopt;
    }
    void SetLevel(int level) { DataManager::I().UserData.level = level; }
    // Runs frames until the SDK has nothing full-screen up.
    void UntilClosed() {
        // The limit of 600 frames keeps an advert that never closes from hanging the test. The
        // extra frame afterwards gives work left over from the close a chance to run.
        for (int i = 0; i < 600 && OnScreen(); ++i) rig.Frame();
        rig.Frame();
    }

    AdReports reports;
    Tarnwick::GameContext::Scope context{Watching(reports)};
    std::vector<std::pair<std::string, int>>& inters = reports.inters;
    int& openAds = reports.openAds;
    AdTest::Rig rig;
    ADManager* ads = nullptr;
    DailySession daily;
    Engine::Log::Sink previousSink;
};

TEST(AdPolicyReward, PaidExactlyOneFrameAfterTheSdkReportsIt) {
    AdPolicy p(Sdk());
    ASSERT_TRUE(p.ads->IsRewardLoaded());
    // Atomic, so a set made on another thread would still be seen by the loop below.
    std::atomic<bool> reported{false};
    p.ads->configclient->rewardListener->OnFinishWithReward.Subscribe(
        [&](const void*, const Nimbrel::EventArgs&) { reported = true; });
    // Starting from zero, the value above 29 further down can come from nothing but the reward
    // restarting the countdown.
    p.ads->adTimer = 0;
    int paid = 0;
    p.ads->ShowRewardAd([&] { ++paid; });
    EXPECT_TRUE(p.Blocker());
    EXPECT_EQ(p.OnScreen(), AdKind::Rewarded);

    // Stops on the frame in which the event was seen, so the checks that follow catch the gap
    // between the report and the payment.
    for (int i = 0; i < 600 && !reported; ++i) p.rig.Frame();
    ASSERT_TRUE(reported);
    EXPECT_EQ(paid, 0) << "never paid inside the SDK's event";
    EXPECT_TRUE(p.Blocker());
    p.rig.Frame();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(p.Blocker());
    EXPECT_GT(p.ads->adTimer, 29.0f);
    EXPECT_TRUE(p.ads->otherAdShown);

    p.UntilClosed();
    p.rig.Seconds(1);
    EXPECT_EQ(paid, 1) << "the close after the reward pays nothing more";
    EXPECT_FALSE(p.Blocker());

    // The reward's pause keeps interstitials away.
    p.SetLevel(20);
    p.ads->ShowInterstitialAd(InterAdWhere::game_end);
    EXPECT_FALSE(p.OnScreen());
    EXPECT_TRUE(p.inters.empty());
}

TEST(AdPolicyReward, ClosedBeforeTheRewardPaysNothingAndKeepsTheCountdown) {
    auto settings = Sdk();
    settings.autoClose = false;
    AdPolicy p(settings);
    p.ads->adTimer = 0;
    int paid = 0;
    p.ads->ShowRewardAd([&] { ++paid; });
    p.rig.Seconds(1.2);  // the skip button is there
    Engine::InputSystem::Of(*p.rig.scene)
        .Tap({Platform::Ads::AdLayout::CloseButton.x + 20, Platform::Ads::AdLayout::CloseButton.y + 20});
    p.rig.Frames(3);
    EXPECT_FALSE(p.OnScreen());
    EXPECT_FALSE(p.Blocker());
    EXPECT_FALSE(p.ads->RewardPending());
    EXPECT_LE(p.ads->adTimer, 0.0f);
    p.rig.Seconds(5);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(p.ads->LateRewardPending());
}

// An SDK that reports the reward after the close (as real ones may): the blocker comes down with the
// close, and the reward still pays that advert, once, a frame after it is reported.
TEST(AdPolicyReward, ARewardReportedAfterTheCloseStillPaysItsAdvert) {
    auto settings = Sdk();
    settings.rewardAfterDismiss = 0.5;
    AdPolicy p(settings);
    EXPECT_FLOAT_EQ(p.ads->rewardGraceTime, 2.0f) << "the build configuration's grace period";
    std::atomic<int> dismissed{0}, reported{0};
    p.ads->configclient->rewardListener->OnDismiss.Subscribe(
        [&](const void*, const Nimbrel::EventArgs&) { ++dismissed; });
    p.ads->configclient->rewardListener->OnFinishWithReward.Subscribe(
        [&](const void*, const Nimbrel::EventArgs&) { reported = dismissed.load() + 1; });
    p.ads->adTimer = 0;
    int paid = 0;
    p.ads->ShowRewardAd([&] { ++paid; });
    for (int i = 0; i < 1200 && dismissed == 0; ++i) p.rig.Frame();
    ASSERT_EQ(dismissed, 1);
    p.rig.Frame();
    EXPECT_FALSE(p.Blocker()) << "the close lowers the blocker";
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(p.ads->LateRewardPending());

    for (int i = 0; i < 120 && reported == 0; ++i) p.rig.Frame();
    ASSERT_EQ(reported, 2) << "the SDK reported the reward after the close";
    EXPECT_EQ(paid, 0) << "never paid inside the SDK's event";
    p.rig.Frame();
    EXPECT_EQ(paid, 1);
    EXPECT_GT(p.ads->adTimer, 29.0f);
    EXPECT_FALSE(p.ads->LateRewardPending());
    p.rig.Seconds(3);
    EXPECT_EQ(paid, 1);
}

// The two events in every order the SDK may send them, raised as its callback thread raises them: a
// reward pays the advert shown, once, whether it comes before the close or within the grace period
// after it; later, or a second time, it pays nothing.
TEST(AdPolicyReward, TheRewardAndTheCloseInEitherOrderPayOnceWithinTheGracePeriod) {
    struct Case {
        const char* name;
        std::vector<double> rewardsAt;  // seconds after the close; negative: before it
        float grace;
        int paid;
    };
    for (const Case& c :
         {Case{"before the close", {-0.5}, 2.0f, 1}, Case{"just after the close", {0.0}, 2.0f, 1},
          Case{"within the grace", {1.5}, 2.0f, 1}, Case{"twice", {0.2, 0.6}, 2.0f, 1},
          Case{"before and after the close", {-0.5, 0.5}, 2.0f, 1}, Case{"after the grace", {2.5}, 2.0f, 0},
          Case{"within a longer grace", {3.0}, 4.0f, 1}}) {
        SCOPED_TRACE(c.name);
        auto settings = Sdk();
        settings.autoClose = false;
        settings.rewardedLength = 600;  // the SDK itself stays quiet; the test raises its events
        AdPolicy p(settings);
        p.ads->rewardGraceTime = c.grace;
        p.ads->adTimer = 0;
        auto& listener = *p.ads->configclient->rewardListener;
        auto reward = [&] { listener.OnFinishWithReward.Raise(&listener, {}); };
        int paid = 0;
        p.ads->ShowRewardAd([&] { ++paid; });
        p.rig.Frames(2);
        double clock = 0;
        auto until = [&](double t) {
            p.rig.Seconds(t - clock);
            clock = t;
        };
        for (double at : c.rewardsAt)
            if (at < 0) reward();
        until(0.5);
        listener.OnDismiss.Raise(&listener, {});
        for (double at : c.rewardsAt) {
            if (at < 0) continue;
            until(0.5 + at);
            reward();
        }
        until(clock + 3.0);
        EXPECT_EQ(paid, c.paid);
        EXPECT_FALSE(p.Blocker());
        EXPECT_FALSE(p.ads->RewardPending());
        EXPECT_FALSE(p.ads->LateRewardPending());
    }
}

// The SDK said no to the show: with nothing loaded, or refusing after saying one was loaded (another
// full-screen advert is up). Either way no event will come, so the attempt must end at once.
TEST(AdPolicyReward, RefusedShowLowersTheBlockerAndSaysSo) {
    struct Case {
        const char* name;
        const char* preset;
        bool otherAdvertOnScreen;
        bool loaded;
    };
    for (const Case& c : {Case{"nothing loaded", "never-ready", false, false},
                          Case{"refused after loaded", "always-ready", true, true}}) {
        SCOPED_TRACE(c.name);
        AdPolicy p(Sdk(c.preset));
        if (c.otherAdvertOnScreen) {
            // Goes straight to the client, past the ad manager's pacing and blocker, so the
            // blocker checks below concern the reward attempt alone.
            ASSERT_TRUE(p.ads->configclient->ShowInterstitial(0));
        }
        EXPECT_EQ(p.ads->IsRewardLoaded(), c.loaded);
        int paid = 0;
        p.ads->ShowRewardAd([&] { ++paid; });
        // No frame has run since the request, so the attempt must have been ended inside
        // ShowRewardAd itself.
        EXPECT_FALSE(p.Blocker());
        EXPECT_FALSE(p.ads->RewardPending());
        EXPECT_EQ(p.Message(), "hint_noad");
        // Closing the other advert and waiting four more seconds must not be taken for the end of
        // the refused reward.
        p.UntilClosed();
        p.rig.Seconds(4);
        EXPECT_EQ(paid, 0);
        EXPECT_FALSE(p.Blocker());
    }
}

TEST(AdPolicyInterstitial, PacingWindowAndLevelRule) {
    AdPolicy p(Sdk());
    p.SetLevel(5);
    EXPECT_GT(p.ads->adTimer, 0.0f) << "launch pause";
    const float atLaunch = p.ads->adTimer;
    p.ads->ShowInterstitialAd(InterAdWhere::game_end);
    EXPECT_FALSE(p.OnScreen());
    EXPECT_FLOAT_EQ(p.ads->adTimer, atLaunch);

    p.rig.Seconds(9);
    EXPECT_LE(p.ads->adTimer, 0.0f);
    p.SetLevel(4);
    p.ads->ShowInterstitialAd(InterAdWhere::restart);
    EXPECT_FALSE(p.OnScreen()) << "level 4 shows none";

    p.SetLevel(5);
    p.ads->ShowInterstitialAd(InterAdWhere::restart);
    EXPECT_EQ(p.OnScreen(), AdKind::Interstitial);
    EXPECT_TRUE(p.Blocker());
    EXPECT_TRUE(p.ads->otherAdShown);
    EXPECT_FLOAT_EQ(p.ads->adTimer, 30.0f);
    p.UntilClosed();
    EXPECT_FALSE(p.Blocker()) << "lowered by the dismissal";

    p.rig.Seconds(20);  // still inside the window
    p.ads->ShowInterstitialAd(InterAdWhere::game_end);
    EXPECT_FALSE(p.OnScreen());
    p.rig.Seconds(10);
    DataManager::I().SaveHandler.SetSession(&p.daily);
    p.ads->ShowInterstitialAd(InterAdWhere::daily_end);
    EXPECT_EQ(p.OnScreen(), AdKind::Interstitial);
    p.UntilClosed();

    EXPECT_EQ(p.inters, (std::vector<std::pair<std::string, int>>{{"restart", 5}, {"daily_end", 0}}));
}

TEST(AdPolicyAppOpen, ShownOnResumeOnlyWhenTheCountdownAndOtherAdvertsAllow) {
    AdPolicy p(Sdk());
    p.SetLevel(5);
    // Loses and regains focus with frames in between, so that both changes are noticed; the last
    // four frames leave time for the advert to come up.
    auto pauseAndResume = [&] {
        p.rig.scene->SetFocus(false);
        p.rig.Frames(2);
        p.rig.scene->SetFocus(true);
        p.rig.Frames(4);
    };
    p.rig.Seconds(9);  // past the launch pause
    p.ads->ShowInterstitialAd(InterAdWhere::game_end);
    p.UntilClosed();
    pauseAndResume();
    EXPECT_EQ(p.openAds, 0) << "inside the interstitial's pause";
    // The log text for a ready advert is not contained in the one for a missing advert, so the two
    // counts stay apart.
    EXPECT_EQ(p.rig.Count("opads availab"), 0);

    p.rig.Seconds(31);
    pauseAndResume();
    EXPECT_EQ(p.OnScreen(), AdKind::AppOpen);
    EXPECT_EQ(p.openAds, 1);
    EXPECT_EQ(p.rig.Count("opads availab"), 1);
    // The pause starts at 10 and has run down for no more than the helper's last four frames.
    EXPECT_GT(p.ads->adTimer, 9.8f) << "the app-open pause";
    EXPECT_LE(p.ads->adTimer, 10.0f);
}

TEST(AdPolicyAppOpen, NoneReadyFetchesAnother) {
    AdPolicy p(Sdk("never-ready"));
    // Past the launch pause, so the missing advert is what keeps the screen empty.
    p.rig.Seconds(9);
    p.rig.scene->SetFocus(false);
    p.rig.Frames(2);
    p.rig.scene->SetFocus(true);
    p.rig.Frames(4);
    EXPECT_EQ(p.rig.Count("opads not availab"), 1);
    EXPECT_EQ(p.openAds, 0);
    EXPECT_FALSE(p.OnScreen());
}

// A numpunct with a comma, standing in for a device language that writes 1,5.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(AdPolicyCreation, BannerAtTheBottomOrientationAndInvariantNumbers) {
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    struct LandscapeLeft : Tarnwick::IDevice {
        bool IsLandscapeLeft() override { return true; }
    } device;
    Tarnwick::GameContext turned;
    turned.device = &device;
    {
        const Tarnwick::GameContext::Scope phone(turned);
        AdPolicy p(Sdk());
        EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), '.');
        ASSERT_TRUE(p.rig.Sdk().Snapshot().banner);
        EXPECT_EQ(p.rig.Sdk().GetAdManager().Orientation(), 2);
        EXPECT_FALSE(p.ads->bannerShow) << "the start shows the banner without touching bannerShow";
        p.ads->ToggleBannerShow();
        EXPECT_TRUE(p.ads->bannerShow);
        EXPECT_EQ(p.rig.Count("SetBannerVisibility : True"), 1);
    }
    std::locale::global(before);
}

}  // namespace
