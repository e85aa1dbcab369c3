// The ad client bridge over the in-process SDK: the start and its two time-outs, placement creation
// once, blocking and routine calls, and every listener event and log line on a full show cycle.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "AdTestRig.h"
#include "engine/input/InputSystem.h"
#include "platform/ads/AdLayout.h"
#include "platform/ads/AdManager.h"
#include "services/DummyNimbrelClient.h"
#include "services/GoogleOpenAds.h"
#include "services/NimbrelClient.h"

using namespace Nimbrel;
using AdTest::Rig;

namespace {

// One row of the start table: how the SDK is set to behave, then the limits it must meet. Both
// limits are upper bounds in game seconds counted from initialize; the loops below stop as soon as
// the condition holds, so finishing early passes too.
struct StartCase {
    const char* name;
    bool updateExpected;
    double updateDelay;       // < 0: never arrives
    double mediationDelay;    // < 0: never reports
    double createdBy;         // seconds by which the placements exist
    double callbackBy;        // seconds by which the start is complete
    const char* timeoutLine;  // a line that must appear, or nullptr for none of the time-out lines
};

}  // namespace

// Each row plays one way for the start to end. In the third row no update comes, so the placements
// wait for the 3 s time-out and must exist by 3.1 s; the mediation delay of 0.3 s then still fits
// under the 3.5 s limit. In the last row mediation is silent as well, so only the final time-out
// can complete the start, by 6.1 s.
TEST(NimbrelClientStart, CompletesOnceThroughUpdatesAndTimeOuts) {
    const StartCase cases[] = {
        {"update arrives early", true, 1.0, 0.3, 1.1, 1.6, nullptr},
        {"no update expected", false, -1, 0.3, 1.0 / 60, 0.4, nullptr},
        {"update never arrives", true, -1, 0.3, 3.1, 3.5, "timeout for wait config update"},
        {"nothing ever reports", true, -1, -1, 3.1, 6.1, "final timeout for wait initialAdManager"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = AdTest::QuickSdk();
        settings.configUpdateExpected = c.updateExpected;
        settings.configUpdateDelay = c.updateDelay;
        settings.mediationDelay = c.mediationDelay;
        Rig rig(settings);
        NimbrelClient client;
        int callbacks = 0;
        client.initialize(rig.host, [&] { ++callbacks; });
        EXPECT_EQ(rig.Count("Enter initialAdManager"), 0) << "nothing is created during initialize";

        // One clock runs through both loops, at 1/60 s for each frame, so callbackBy is measured
        // from initialize and not from the moment the placements were created.
        double t = 0;
        while (t < c.createdBy && !client.AdCreatingFinished()) rig.Frame(), t += 1.0 / 60;
        EXPECT_TRUE(client.AdCreatingFinished()) << "at " << t;
        // Only the row that expects no update has a limit under 0.1 s. There a single frame must
        // be enough, and the 1e-9 leaves room for rounding in the sum.
        if (c.createdBy < 0.1) {
            EXPECT_LE(t, 1.0 / 60 + 1e-9) << "created on the first frame after the start";
        }
        while (t < c.callbackBy && callbacks == 0) rig.Frame(), t += 1.0 / 60;
        EXPECT_EQ(callbacks, 1) << "at " << t;
        // Seven more seconds carry every row past both time-outs. A timer left running that
        // completed the start again, or created the placements a second time, would show in the
        // counts below.
        rig.Seconds(7);
        EXPECT_EQ(callbacks, 1) << "exactly once";
        EXPECT_EQ(rig.Count("Enter initialAdManager"), 1);
        if (c.timeoutLine) {
            EXPECT_EQ(rig.Count(c.timeoutLine), 1);
        } else {
            // Rows without a line of their own still have a fixed count: 0 where the update came
            // in time, and 1 where none was expected, because that wait is closed with the same
            // log line.
            EXPECT_EQ(rig.Count("timeout for wait config update"), c.updateExpected ? 0 : 1);
        }
        // The start ends in one of two ways, and the log must name just one. With a negative
        // mediation delay the final time-out is logged once and "max finished" not at all; in the
        // other three rows it is the reverse.
        EXPECT_EQ(rig.Count("final timeout for wait initialAdManager"), c.mediationDelay < 0 ? 1 : 0);
        EXPECT_EQ(rig.Count("max finished"), c.mediationDelay < 0 ? 0 : 1);
    }
}

// The placements are made at the time-out, and the update comes two seconds later, at 5 s. Running
// for 6 s takes in both, so the creation count of 1 proves that the late update was logged without
// starting a second creation.
TEST(NimbrelClientStart, AnUpdateAfterCreationCreatesNothingMoreAndLogsInOrder) {
    auto settings = AdTest::QuickSdk();
    settings.configUpdateDelay = 5.0;  // after the 3 s time-out
    Rig rig(settings);
    NimbrelClient client;
    client.initialize(rig.host, [] {});
    rig.Seconds(6);
    EXPECT_EQ(rig.Count("Enter initialAdManager"), 1);
    EXPECT_EQ(rig.Count("config center update successful"), 1);
    const int update = rig.IndexOf("config center update successful");
    // The two lines must be neighbours: one logged between them fails this check as surely as a
    // wrong order does.
    EXPECT_EQ(rig.IndexOf("call initial Admanager in callback"), update + 1)
        << "the proxy logs before raising";
    EXPECT_LT(rig.IndexOf("Mediation Initialized"), rig.IndexOf("max finished"));

    // The local configuration went out first, in its fixed shape.
    const auto lines = rig.Lines();
    // The configuration has to be the very first log line, since any other text there would make
    // the parse throw. The ordered type keeps the keys as written; the plain json type would sort
    // them and put "_rewarded" in front of "banner", which would hide a change in their order.
    const auto config = nlohmann::ordered_json::parse(lines.at(0));
    std::vector<std::string> kinds;
    for (const auto& [k, v] : config["ad"].items()) kinds.push_back(k);
    EXPECT_EQ(kinds, (std::vector<std::string>{"banner", "inter", "_rewarded"}));
    EXPECT_EQ(config["ad"]["banner"]["ad"][0]["id"], NimbrelClient::maxBanner());
    EXPECT_EQ(config["ad"]["banner"]["ad"][1]["bid"], 0.6);
    // The type matters as well as the value: a JSON true or 1.0 would not pass as an integer.
    EXPECT_TRUE(config["ad"]["banner"]["ad"][2]["valid"].is_number_integer());
    EXPECT_EQ(NimbrelClient::maxInter().size(), 16u);
    auto& ads = Rig::Sdk().GetAdManager();
    EXPECT_EQ(ads.TestDevices().size(), 4u);
    EXPECT_TRUE(ads.AttributionEnabled());
    EXPECT_TRUE(ads.HasCrashReporter());
    EXPECT_EQ(ads.PreferedBannerSize(), 6);
    EXPECT_EQ(ads.LifecycleState(), "resumed");
}

// Before initialize the client has no placements, so queries and shows must answer false, loads
// must do nothing harmful, and the routine forms must still call back instead of leaving their
// caller waiting.
TEST(NimbrelClientCalls, BeforeTheStartEverythingAnswersFalse) {
    Rig rig(AdTest::QuickSdk());
    NimbrelClient client;
    EXPECT_FALSE(client.ShowInterstitial(0));
    EXPECT_FALSE(client.IsInterstitialLoaded(0));
    // One line for each of the two interstitial calls above.
    EXPECT_EQ(rig.Count("initial error"), 2);
    EXPECT_FALSE(client.IsRewardLoaded());
    EXPECT_FALSE(client.ShowRewardAd());
    EXPECT_FALSE(client.IsBannerLoaded());
    EXPECT_EQ(client.getCurrentSuggestBannerAdHeight(), 0);
    client.LoadRewardVideo();
    client.LoadInterstitial();
    // The lambda counts the answers and remembers whether one of them was true, so a single true
    // among the three cannot be lost behind a later false.
    int answers = 0;
    bool any = false;
    auto count = [&](bool v) { ++answers, any = any || v; };
    rig.host->StartRoutine(client.IsRewardLoadedCo(count));
    rig.host->StartRoutine(client.ShowInterstitialCo(0, count));
    rig.host->StartRoutine(client.IsBannerLoadedCo(count));
    // No frame runs between StartRoutine and this check, so each routine must have answered before
    // its first wait.
    EXPECT_EQ(answers, 3) << "missing placements answer at once";
    EXPECT_FALSE(any);
    // All the calls since the count of 2, blocking and routine together, may add just one more
    // line.
    EXPECT_EQ(rig.Count("initial error"), 3);

    client.initialize(rig.host, [] {});
    client.SetPreferedBannerSize(BannerSize::Banner_320_50);
    EXPECT_EQ(rig.Count("SetPreferedBannerSize should called before NimbrelClient.initialize()"), 1);
    EXPECT_EQ(client.PreferedBannerSize(), BannerSize::Banner_320_50) << "still stored";
}

// Takes the banner, interstitial, rewarded and app-open adverts through load, show and close in
// one run, using both the blocking and the routine calls. Listener events are gathered as text in
// the order they arrive and compared once at the end, so a missing, doubled or misplaced event
// fails the test.
TEST(NimbrelClientCalls, FullCycleOfEveryAdvertKind) {
    Rig rig(AdTest::QuickSdk());
    NimbrelClient client;
    std::vector<std::string> events;
    std::mutex mutex;
    // Events can be raised on the SDK's own threads while the test runs, so each write takes the
    // lock, and so does the comparison at the end.
    auto record = [&](std::string e) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(e));
    };
    bool started = false;
    client.initialize(rig.host, [&] {
        // What the ad policy does at completion: banner, interstitial, rewarded.
        client.ShowBanner(0, BannerPosition::Bottom);
        client.SetBannerVisibility(true);
        client.LoadInterstitial();
        client.interadListener->OnDismiss.Subscribe(
            [&](const void*, const EventArgs&) { record("inter dismiss"); });
        // The text carries the event's data too: a source of "house" with a filled Id gives "inter
        // show house id", and an empty Id would drop the last word.
        client.interadListener->OnShow.Subscribe([&](const void*, const AdLoadedEventArgs& a) {
            record("inter show " + a.Source + (a.Id.empty() ? "" : " id"));
        });
        client.rewardListener->OnFinishWithReward.Subscribe(
            [&](const void*, const EventArgs&) { record("reward earned"); });
        client.rewardListener->OnDismiss.Subscribe(
            [&](const void*, const EventArgs&) { record("reward dismiss"); });
        client.rewardListener->OnShow.Subscribe(
            [&](const void*, const AdLoadedEventArgs&) { record("reward show"); });
        client.bannerListener->OnSuccess.Subscribe(
            [&](const void*, const EventArgs&) { record("banner loaded"); });
        client.LoadRewardVideo();
        started = true;
    });
    // What reaches the game underneath the SDK's views.
    int gameTaps = 0;
    // The interceptor only counts pointer events. Its count must stay at 0 while adverts are
    // tapped, which shows that the SDK took those taps before the game's input saw them.
    Engine::InputSystem::Of(*rig.scene)
        .AddInterceptor(
            [&](const Engine::PointerEvent&) {
                ++gameTaps;
                return false;
            },
            -1000);

    // Two seconds cover the start and then the three loads that its callback asks for.
    rig.Seconds(2);
    ASSERT_TRUE(started);
    EXPECT_EQ(rig.Count("banner ad loaded"), 1);
    EXPECT_EQ(rig.Count("inter ad loaded"), 1);
    EXPECT_EQ(rig.Count("reward ad loaded"), 1);
    EXPECT_TRUE(client.IsBannerLoaded());
    // The height is 150 once the banner is loaded, while a client that has not started answers 0.
    EXPECT_EQ(client.getCurrentSuggestBannerAdHeight(), 150);
    ASSERT_TRUE(Rig::Sdk().Snapshot().banner);

    auto& input = Engine::InputSystem::Of(*rig.scene);
    // A point 20 units in from the button's corner, so that the taps land inside it and not on its
    // edge.
    const glm::vec2 close{Platform::Ads::AdLayout::CloseButton.x + 20,
                          Platform::Ads::AdLayout::CloseButton.y + 20};

    // Interstitial: shown, a tap on the close button before its countdown does nothing, after it closes.
    ASSERT_TRUE(client.IsInterstitialLoaded(0));
    ASSERT_TRUE(client.ShowInterstitial(0));
    rig.Frame();
    // This tap comes one frame after the show, about 0.02 s in, and must leave the advert up. The
    // same tap after another 1.2 s closes it, so time alone makes the difference.
    input.Tap(close);
    rig.Frame();
    EXPECT_TRUE(Rig::Sdk().IsPresenting());
    rig.Seconds(1.2);
    input.Tap(close);
    rig.Frame();
    EXPECT_FALSE(Rig::Sdk().IsPresenting());
    EXPECT_EQ(gameTaps, 0) << "taps on an advert never reach the game";
    rig.Seconds(0.5);
    EXPECT_TRUE(client.IsInterstitialLoaded(0)) << "the SDK loads the next one";

    // Rewarded: watched to the end earns the reward, then closes.
    ASSERT_TRUE(client.IsRewardLoaded());
    ASSERT_TRUE(client.ShowRewardAd());
    // The wait outlasts the rewarded advert, so the reward is earned before the tap closes it. The
    // second rewarded show below is tapped after about 1.2 s, which is enough to close it but not
    // to earn.
    rig.Seconds(3.2);
    input.Tap(close);
    rig.Frame();
    EXPECT_FALSE(Rig::Sdk().IsPresenting());
    EXPECT_EQ(gameTaps, 0);

    // Routine forms.
    rig.Seconds(0.5);
    // Each routine must answer exactly once. The flags begin as false and the counter at 0, so a
    // callback that never came, or came twice, fails even when the value itself is right.
    int answered = 0;
    bool loaded = false, shown = false;
    rig.host->StartRoutine(client.IsRewardLoadedCo([&](bool v) { loaded = v, ++answered; }));
    rig.Frames(2);
    EXPECT_TRUE(loaded);
    rig.host->StartRoutine(client.ShowRewardAdCo([&](bool v) { shown = v, ++answered; }));
    rig.Frames(2);
    EXPECT_TRUE(shown);
    EXPECT_EQ(answered, 2);
    rig.Seconds(1.2);
    input.Tap(close);  // skipped early: no reward
    rig.Frame();

    // App-open advert.
    GoogleOpenAds openAds("hn-appopen-test");
    openAds.fetchAd();
    rig.Seconds(0.5);
    bool available = false;
    rig.host->StartRoutine(openAds.isAdAvailable([&](bool v) { available = v; }));
    rig.Frames(2);
    EXPECT_TRUE(available);
    bool openShown = false;
    rig.host->StartRoutine(openAds.showAdIfAvailable([&](bool v) { openShown = v; }));
    rig.Frames(2);
    EXPECT_TRUE(openShown);
    // The kind tells this advert from a rewarded one that might still be on the screen.
    EXPECT_EQ(Rig::Sdk().Snapshot().fullScreen->kind, Platform::Ads::AdKind::AppOpen);
    rig.Seconds(1.2);
    input.Tap(close);
    rig.Frame();
    EXPECT_FALSE(Rig::Sdk().IsPresenting());

    std::lock_guard lock(mutex);
    // The two rewarded shows differ in one entry: the first, watched to the end, has "reward
    // earned" between show and dismiss, and the second, skipped, goes straight from show to
    // dismiss.
    EXPECT_EQ(events, (std::vector<std::string>{"banner loaded", "inter show house id", "inter dismiss",
                                                "reward show", "reward earned", "reward dismiss",
                                                "reward show", "reward dismiss"}));
}

// The banner is asked for at the top and sits at position 1. After the orientation call it must be
// at position 2, so the move overrides the place that the game chose.
TEST(NimbrelClientCalls, OrientationChangePutsTheBannerBackAtTheBottom) {
    Rig rig(AdTest::QuickSdk());
    NimbrelClient client;
    client.initialize(rig.host, [&] { client.ShowBanner(0, BannerPosition::Top); });
    rig.Seconds(2);
    ASSERT_TRUE(Rig::Sdk().Snapshot().banner);
    EXPECT_EQ(Rig::Sdk().Snapshot().banner->position, 1);
    client.UpdateOrientation(2);
    rig.Frame();
    EXPECT_EQ(Rig::Sdk().GetAdManager().Orientation(), 2);
    EXPECT_EQ(Rig::Sdk().Snapshot().banner->position, 2);
}

// No frame runs between CleanUp and the checks, so the banner must be gone and the state changed
// by the time the call returns.
TEST(NimbrelClientCalls, CleanUpStopsTheSdk) {
    Rig rig(AdTest::QuickSdk());
    NimbrelClient client;
    client.initialize(rig.host, [&] { client.ShowBanner(0, BannerPosition::Bottom); });
    rig.Seconds(2);
    client.CleanUp();
    EXPECT_EQ(Rig::Sdk().GetAdManager().LifecycleState(), "destroyed");
    EXPECT_FALSE(Rig::Sdk().Snapshot().banner);
}

TEST(NimbrelClientCalls, TryInvokeRunsLaterOnTheHostOrAtOnceWhenAsked) {
    Rig rig(AdTest::QuickSdk());
    NimbrelClient client;
    client.initialize(rig.host, [] {});
    int runs = 0;
    client.TryInvoke([&] { ++runs; }, 0.5f);
    EXPECT_EQ(rig.Count("Delay Run function in 0.5 second"), 1);
    // The checks stand on both sides of the 0.5 s delay: nothing has run at 0.4 s, and the
    // function has run once at 0.6 s.
    rig.Seconds(0.4);
    EXPECT_EQ(runs, 0);
    rig.Seconds(0.2);
    EXPECT_EQ(runs, 1);
    // The frame after Destroy lets the removal of the host take effect before the next calls.
    rig.hostObject->Destroy();
    rig.Frame();
    client.TryInvoke([&] { ++runs; }, 1.0f);
    client.TryInvoke([&] { runs += 10; }, 1.0f, true);
    // The different steps show which form ran: 1 from before plus 10 from the direct call is 11.
    // Had the delayed form run as well, the sum would be 12.
    EXPECT_EQ(runs, 11) << "without a host only the direct-call form runs, at once";
}

// The dummy stands in for the real client where no SDK is used, so code that waits for the start
// or for an answer must still get one: the callback comes inside initialize, and queries answer
// false.
TEST(DummyNimbrelClientTest, CompletesAtOnceAndAnswersNothing) {
    Rig rig(AdTest::QuickSdk());
    DummyNimbrelClient client;
    int callbacks = 0;
    client.initialize(rig.host, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(client.IsRewardLoaded());
    EXPECT_FALSE(client.ShowInterstitial(0));
    EXPECT_EQ(client.getSuggestBannerAdHeight(), 150);
    EXPECT_EQ(client.getCurrentSuggestBannerAdHeight(), 150);
    EXPECT_EQ(DummyNimbrelClient::BannerADID, std::vector<std::string>{"dummyid"});
    int answers = 0;
    // The sum tells the outcomes apart: 1 is a single false, 2 would be two of them, and 100 or
    // more would mean that a true came through.
    rig.host->StartRoutine(client.IsRewardLoadedCo([&](bool v) { answers += v ? 100 : 1; }));
    EXPECT_EQ(answers, 0) << "after one frame, not at once";
    rig.Frames(2);
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(client.rewardListener);
}

// Two runs with different faults: first the placements exist but no load is filled, then one
// placement cannot be created at all. Neither may keep the start from completing.
TEST(NimbrelClientFailures, FailedLoadsAndAFailedCreationAreLoggedAndTheStartStillCompletes) {
    auto settings = AdTest::QuickSdk();
    settings.fillRate = 0;
    settings.configUpdateExpected = false;
    {
        // Rigs share the one SDK that Rig::Sdk() returns, so this block ends the first client and
        // rig before the second rig sets it up again.
        Rig rig(settings);
        NimbrelClient client;
        client.initialize(rig.host, [&] {
            client.LoadInterstitial();
            client.LoadRewardVideo();
        });
        rig.Seconds(1);
        EXPECT_EQ(rig.Count("inter ad failed to load"), 1);
        EXPECT_EQ(rig.Count("reward ad failed to load"), 1);
        EXPECT_FALSE(client.IsInterstitialLoaded(0));
        EXPECT_FALSE(client.ShowRewardAd());
    }
    settings.fillRate = 1;
    settings.placementFailure = true;
    Rig rig(settings);
    NimbrelClient client;
    int callbacks = 0;
    client.initialize(rig.host, [&] { ++callbacks; });
    rig.Seconds(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(rig.Count("ad sdk: cannot create the placement \"inter\""), 1) << "the message, then the stack";
    const auto lines = rig.Lines();
    const int at = rig.IndexOf("ad sdk: cannot create the placement \"inter\"");
    // These two asserts guard the index: without them a missing message, or one that is the last
    // line, would make the next check read outside the list.
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 1, static_cast<int>(lines.size()));
    EXPECT_NE(lines[at + 1].find("[0x"), std::string::npos) << "a stack trace: " << lines[at + 1];
    // With no placement behind it the call behaves as it does before the start: it answers false
    // and logs one "initial error".
    EXPECT_FALSE(client.ShowInterstitial(0)) << "no interstitial was made";
    EXPECT_EQ(rig.Count("initial error"), 1);
}

TEST(NimbrelClientCalls, TapsOnTheBannerAndTheCallToActionAreClicks) {
    Rig rig(AdTest::QuickSdk());
    NimbrelClient client;
    // Atomic, because the click events may be raised on an SDK thread while the test reads the
    // counts.
    std::atomic<int> bannerClicks{0}, interClicks{0};
    client.initialize(rig.host, [&] {
        client.ShowBanner(0, BannerPosition::Bottom);
        client.LoadInterstitial();
        client.bannerListener->OnClick.Subscribe([&](const void*, const EventArgs&) { ++bannerClicks; });
        client.interadListener->OnClick.Subscribe([&](const void*, const EventArgs&) { ++interClicks; });
    });
    rig.Seconds(2);
    auto& input = Engine::InputSystem::Of(*rig.scene);
    // The point (540, 1860) is 60 units above the bottom edge, inside the 150 units that the
    // banner takes there.
    input.Tap({540, 1920 - 60});
    rig.Frame();
    EXPECT_EQ(bannerClicks, 1);
    ASSERT_TRUE(client.ShowInterstitial(0));
    rig.Frame();
    const auto& cta = Platform::Ads::AdLayout::CallToAction;
    input.Tap({cta.x + cta.w / 2, cta.y + cta.h / 2});
    rig.Frame();
    EXPECT_EQ(interClicks, 1);
    EXPECT_TRUE(Rig::Sdk().IsPresenting()) << "a click does not close the advert";
}
