// What the SDK has on screen is drawn as UI above every form: the full-screen advert with its
// countdown and close button, the consent notice, the banner, and toasts.
#include <gtest/gtest.h>

#include "AdTestRig.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdViewClient.h"
#include "platform/ads/ConsentManager.h"
#include "platform/ads/RewardedAdListener.h"
#include "platform/device/Toast.h"

using AdTest::Rig;

namespace {

// Loading a rewarded advert takes a listener, but these tests check what is drawn, so the
// callbacks do nothing.
struct Silent : Platform::Ads::RewardedAdListener {
    void onSuccess(const Platform::Ads::AdRef&) override {}
    void onFailure(const Platform::Ads::AdRef&) override {}
    void onShow(const Platform::Ads::AdRef&, const std::string&, const std::string&) override {}
    void onFinishWithReward(const Platform::Ads::AdRef&) override {}
    void onClick(const Platform::Ads::AdRef&) override {}
    void onDismiss(const Platform::Ads::AdRef&) override {}
};

// A missing object also reads as inactive. That is why each path expected to be inactive below is
// also expected to be active at another point of the same test.
bool Active(Rig& rig, const char* path) {
    Engine::Object* o = rig.scene->Find(path);
    return o && o->ActiveSelf();
}

std::string TextAt(Rig& rig, const char* path) {
    Engine::Object* o = rig.scene->Find(path);
    auto* t = o ? o->GetComponent<Engine::Text>() : nullptr;
    return t ? t->GetText() : "<none>";
}

}  // namespace

TEST(AdPresenter, DrawsTheRewardedAdvertItsCountdownAndTheReward) {
    Rig rig(AdTest::QuickSdk());
    Engine::Object* overlay = rig.scene->Find("AdOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetComponent<Engine::Canvas>()->SortingOrder(),
              Platform::Ads::AdPresenter::SortingOrder);
    EXPECT_FALSE(Active(rig, "AdOverlay/FullScreen"));

    auto& ads = Rig::Sdk().GetAdManager();
    auto listener = std::make_shared<Silent>();
    ads.loadRewardAd(listener);
    // 18 frames, past the 0.2 s load time in QuickSdk, so the advert is ready to show.
    rig.Seconds(0.3);
    ASSERT_TRUE(ads.showReward());
    // The overlay is redrawn from the SDK's state as frames run, so a change needs one frame
    // before it can be checked.
    rig.Frame();
    ASSERT_TRUE(Active(rig, "AdOverlay/FullScreen"));
    // Copies the view out of a temporary snapshot. The assertion above comes first because
    // fullScreen is empty when no advert is up.
    const auto view = *Rig::Sdk().Snapshot().fullScreen;
    EXPECT_EQ(TextAt(rig, "AdOverlay/FullScreen/Title"), view.creative.title);
    EXPECT_EQ(TextAt(rig, "AdOverlay/FullScreen/Countdown"), "Ad - reward in 3 s");
    EXPECT_FALSE(Active(rig, "AdOverlay/FullScreen/Close")) << "no skip at first";
    // QuickSdk allows skipping after 1 s; 66 frames go just past that, while the 3 s reward is
    // still to come.
    rig.Seconds(1.1);
    EXPECT_TRUE(Active(rig, "AdOverlay/FullScreen/Close"));
    // The advert has now run about 3.1 s in all, more than its length of 3 s.
    rig.Seconds(2.0);
    EXPECT_EQ(TextAt(rig, "AdOverlay/FullScreen/Countdown"), "Reward earned");
    EXPECT_TRUE(Rig::Sdk().HandleBack()) << "the back key closes a closable advert";
    rig.Frame();
    EXPECT_FALSE(Active(rig, "AdOverlay/FullScreen"));
}

TEST(AdPresenter, DrawsTheConsentNoticeBannerAndToast) {
    auto settings = AdTest::QuickSdk();
    // Has to be set before the Rig is built, because the SDK is constructed from these settings
    // there.
    settings.consentEverywhere = true;
    Rig rig(settings);
    Rig::Sdk().Consent().onCreate();
    rig.Frame();
    EXPECT_TRUE(Active(rig, "AdOverlay/ConsentNotice"));
    EXPECT_EQ(TextAt(rig, "AdOverlay/ConsentNotice/AcceptText"), "Accept");

    Platform::Ads::AdViewClient banner(Rig::Sdk(), "banner", 2);
    banner.load(nullptr);
    rig.Seconds(0.3);
    EXPECT_TRUE(Active(rig, "AdOverlay/Banner"));

    // The toast is a process-wide singleton, so anything left by another test is removed first.
    Platform::Toast::Instance().Clear();
    Platform::Toast::Instance().Show("Copied to the clipboard", 1.0);
    rig.Frame();
    EXPECT_TRUE(Active(rig, "AdOverlay/Toast"));
    EXPECT_EQ(TextAt(rig, "AdOverlay/Toast/Text"), "Copied to the clipboard");
    // 66 frames outlast the toast's 1 second.
    rig.Seconds(1.1);
    EXPECT_FALSE(Active(rig, "AdOverlay/Toast"));
}
