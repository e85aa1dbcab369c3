// Many load / show / dismiss cycles across the three threads, the way the ad bridge drives the SDK:
// blocking queries and shows posted to the SDK's user-interface thread, time from the "frame"
// thread, taps on the close button, listener events on the callback thread. Run under
// ThreadSanitizer by scripts/tsan.sh; DROVAK_SOAK_CYCLES changes the count (10,000 by default).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "platform/ads/AdLayout.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/ManualResetEvent.h"
#include "platform/device/Log.h"

using namespace Platform::Ads;

namespace {

struct Counter : InterstitialAdListener, RewardedAdListener {
    std::atomic<int> success{0}, show{0}, dismiss{0}, reward{0};
    void onSuccess(const AdRef&) override { ++success; }
    void onFailure(const AdRef&) override {}
    void onShow(const AdRef&, const std::string&, const std::string&) override { ++show; }
    void onClick(const AdRef&) override {}
    void onDismiss(const AdRef&) override { ++dismiss; }
    void onFinishWithReward(const AdRef&) override { ++reward; }
};

// The bridge's blocking call: post, wait on the event, read the stored answer.
template <class F>
bool Blocking(AdSdk& sdk, ManualResetEvent& mre, F call) {
    bool answer = false;
    mre.Reset();
    sdk.runOnUiThread([&] {
        answer = call();
        mre.Set();
    });
    mre.WaitOne();
    return answer;
}

}  // namespace

TEST(AdSdkSoak, ShowLoadDismissCyclesStayConsistent) {
    Platform::Log::SetConsoleEnabled(false);
    const char* env = std::getenv("DROVAK_SOAK_CYCLES");
    const int cycles = env ? std::max(1, std::atoi(env)) : 10000;
    AdSdkSettings s;
    s.loadLatency = 0.1;
    s.interstitialLength = 0.2;
    s.interstitialCloseAfter = 0.1;
    s.rewardedLength = 0.2;
    s.rewardedSkipAfter = 0.1;
    s.bannerRefresh = 0;
    AdSdk sdk(s);
    auto counter = std::make_shared<Counter>();
    auto& ads = sdk.GetAdManager();
    auto inter = ads.getInterstitialAd("inter");
    ManualResetEvent mre(true);
    Blocking(sdk, mre, [&] {
        inter->load(counter);
        ads.loadRewardAd(counter);
        return true;
    });
    // Events arrive on the callback thread while this loop keeps going, as in the game.
    int shown = 0;
    for (int i = 0; i < cycles; ++i) {
        sdk.Advance(0.15);
        const bool rewarded = i % 2 == 1;
        const bool ready =
            Blocking(sdk, mre, [&] { return rewarded ? ads.isRewardAdLoaded() : inter->isLoaded(); });
        ASSERT_TRUE(ready) << "cycle " << i;
        ASSERT_TRUE(
            Blocking(sdk, mre, [&] { return rewarded ? ads.showReward() : ads.showInterAd("inter", 0); }));
        ++shown;
        sdk.Advance(0.25);
        sdk.UiThread().Drain();
        ASSERT_TRUE(sdk.HandleTap(AdLayout::CloseButton.x + 1, AdLayout::CloseButton.y + 1));
        ASSERT_FALSE(sdk.IsPresenting());
    }
    sdk.Advance(0.15);
    sdk.Settle();
    EXPECT_EQ(counter->show, shown);
    EXPECT_EQ(counter->dismiss, shown);
    EXPECT_EQ(counter->reward, shown / 2);
    EXPECT_EQ(counter->success, shown + 2) << "one load per show, plus the two first ones";
}
