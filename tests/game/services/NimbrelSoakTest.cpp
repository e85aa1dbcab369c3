// The bridge under load: show / load / dismiss cycles through the client's blocking calls while the
// SDK's threads raise listener events, for ThreadSanitizer (scripts/tsan.sh --game). DROVAK_SOAK_CYCLES
// changes the count (2,000 by default here; the SDK's own soak runs 10,000).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "AdTestRig.h"
#include "platform/ads/AdLayout.h"
#include "services/NimbrelClient.h"

using namespace Nimbrel;
using AdTest::Rig;

TEST(NimbrelSoak, BlockingShowsAndListenerEventsAcrossThreads) {
    const char* env = std::getenv("DROVAK_SOAK_CYCLES");
    const int cycles = env ? std::max(1, std::atoi(env)) : 2000;
    auto settings = AdTest::QuickSdk();
    settings.configUpdateExpected = false;
    settings.mediationDelay = 0;
    settings.loadLatency = 0.01;
    settings.interstitialLength = 0.02;
    settings.interstitialCloseAfter = 0.01;
    settings.rewardedLength = 0.02;
    settings.rewardedSkipAfter = 0.01;
    Rig rig(settings);
    NimbrelClient client;
    std::atomic<int> rewards{0}, dismissals{0};
    client.initialize(rig.host, [&] {
        client.LoadInterstitial();
        client.interadListener->OnDismiss.Subscribe([&](const void*, const EventArgs&) { ++dismissals; });
        client.rewardListener->OnFinishWithReward.Subscribe(
            [&](const void*, const EventArgs&) { ++rewards; });
        client.rewardListener->OnDismiss.Subscribe([&](const void*, const EventArgs&) { ++dismissals; });
        client.LoadRewardVideo();
    });
    rig.Frames(3);
    ASSERT_TRUE(client.AdCreatingFinished());
    int shown = 0, rewardedShows = 0;
    for (int i = 0; i < cycles; ++i) {
        // Frames run without waiting for the SDK: its threads answer while the game goes on.
        rig.scene->Step();
        const bool rewarded = i % 2 == 1;
        if (rewarded ? client.IsRewardLoaded() : client.IsInterstitialLoaded(0)) {
            ASSERT_TRUE(rewarded ? client.ShowRewardAd() : client.ShowInterstitial(0));
            ++shown;
            rewardedShows += rewarded;
            rig.scene->Step();
            rig.scene->Step();
            Rig::Sdk().UiThread().Drain();
            Rig::Sdk().HandleTap(Platform::Ads::AdLayout::CloseButton.x + 5,
                                 Platform::Ads::AdLayout::CloseButton.y + 5);
        }
    }
    Rig::Sdk().Settle();
    EXPECT_GT(shown, cycles / 4);
    EXPECT_EQ(dismissals, shown);
    EXPECT_LE(rewards, rewardedShows);
}
