// Native adverts: the screen rectangle rule, the texts, the SDK view laid over the panel, and release.
#include <gtest/gtest.h>

#include "AdTestRig.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/NativeAd.h"
#include "platform/ads/NativeAdPlacement.h"
#include "services/UniNativeAd.h"
#include "services/UniNativeAdListener.h"
#include "services/UniNativeAdObject.h"

using namespace Nimbrel;
using AdTest::Rig;

TEST(NativeAdRect, RoundsAsViewsExpect) {
    // Corners are given with y counted up from the bottom of the screen, while the wanted
    // rectangle has y counted down from the top. For the first case the top corner is at 200, so y
    // = 1920 - 200 = 1720.
    struct Case {
        float llx, lly, urx, ury;
        Engine::Rect want;
    };
    const Case cases[] = {
        {10.5f, 100, 110.5f, 200, {10, 1720, 100, 100}},  // halves to even: 10.5 -> 10
        {11.5f,
         100.5f,
         111.2f,
         200.7f,
         {12, 1720, 100, 100}},  // 11.5 -> 12, width rounded up, y from the floor
        {0, 0, 1080, 1920, {0, 0, 1080, 1920}},
    };
    for (const auto& c : cases) {
        const auto r = UniNativeAdBase::ScreenRectFromCorners({c.llx, c.lly}, {c.urx, c.ury}, 1920);
        // Prints the left edge on failure, which differs in each case and so tells which one
        // failed.
        EXPECT_EQ(r, c.want) << c.llx;
    }
    // Without an object there is no area, so the result is an empty rectangle and not an error.
    EXPECT_EQ(UniNativeAdBase::ScreenRectOf(nullptr), Engine::Rect{});
}

TEST(NativeAd, PanelShowsTheAdvertAndASecondLoadReplacesTheFirstView) {
    auto settings = AdTest::QuickSdk();
    Rig rig(settings);
    auto placement = Rig::Sdk().GetAdManager().getUniNativeAd("native");
    auto listener = std::make_shared<UniNativeAdListener>();
    int shows = 0;
    // Counts through a reference to the local variable, so the single showing can be checked after
    // the panel is filled.
    listener->OnShow.Subscribe([&](const void*, const EventArgs&) { ++shows; });
    placement->load(listener);
    // 30 frames, more than the 0.2 s load time, so the placement holds an advert before one is
    // taken from it.
    rig.Seconds(0.5);
    ASSERT_TRUE(placement->isLoaded());

    Engine::Object* canvas = Engine::Object::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::Object* panel = Engine::Object::Create("NativePanel", canvas);
    panel->Rect().SetSizeDelta({800, 300});
    auto* headline = Engine::Object::Create("Headline", panel)->AddComponent<Engine::Text>();
    auto* sponsored = Engine::Object::Create("Sponsored", panel)->AddComponent<Engine::Text>();
    auto* object = panel->AddComponent<UniNativeAdObject>();
    // The labels are linked by hand before loading, because loading is what writes the advert's
    // texts into them.
    object->headline = headline;
    object->sponsored = sponsored;

    object->LoadResourceAndShowAd(placement->getFirstValidAd());
    rig.Frame();
    EXPECT_EQ(rig.Count("Native ad loaded."), 1);
    // Fatal, since the checks that follow make sense only with an advert in place.
    ASSERT_TRUE(object->getNativeAd());
    EXPECT_FALSE(headline->GetText().empty());
    EXPECT_EQ(sponsored->GetText(), "Ad") << "an empty sponsored label shows \"Ad\"";
    auto state = Rig::Sdk().Snapshot();
    // Also fatal: the next lines index the first entry.
    ASSERT_EQ(state.natives.size(), 1u);
    // The view's rectangle is rounded to whole pixels, so its size may differ from the panel's 800
    // x 300 by up to one.
    EXPECT_NEAR(state.natives[0].root.w, 800, 1);
    EXPECT_NEAR(state.natives[0].root.h, 300, 1);
    EXPECT_EQ(shows, 1);

    rig.Seconds(0.5);
    // Loads into the same object without a reset in between. The count must stay at 1, which shows
    // that the old view was released rather than covered.
    object->LoadAd(placement->getFirstValidAd());
    rig.Frame();
    EXPECT_EQ(Rig::Sdk().Snapshot().natives.size(), 1u) << "the first advert's view is gone";

    object->HideAd();
    rig.Frame();
    EXPECT_TRUE(Rig::Sdk().Snapshot().natives.empty()) << "hidden with its panel";
    // Hiding removed the view; resetting also lets go of the advert itself, so the getter returns
    // null.
    object->Reset();
    rig.Frame();
    EXPECT_EQ(object->getNativeAd(), nullptr);
}

TEST(NativeAd, LoadingBeforeRegisteringFailsAndReleaseClearsTheTexts) {
    Rig rig(AdTest::QuickSdk());
    auto placement = Rig::Sdk().GetAdManager().getUniNativeAd("native");
    placement->load(std::make_shared<UniNativeAdListener>());
    rig.Seconds(0.5);
    UniNativeAd ad;
    // LoadAd needs a registered object first and reports a missing one with a logic_error. The
    // same instance stays usable, as the rest of the test registers a panel and loads again.
    EXPECT_THROW(ad.LoadAd(placement->getFirstValidAd()), std::logic_error);
    Engine::Object* panel = Engine::Object::Create("Panel");
    ad.RegisterObject(*panel);
    rig.Seconds(0.5);
    ad.LoadAd(placement->getFirstValidAd());
    EXPECT_TRUE(ad.IsValid());
    EXPECT_FALSE(ad.Headline.empty());
    EXPECT_EQ(ad.ToString(), "[NativeAd: AdvertiserName=" + ad.AdvertiserName + ", Body=" + ad.Body);
    // The texts are filled at this point, as checked above, so finding them empty afterwards is
    // the work of Dispose.
    ad.Dispose();
    EXPECT_TRUE(ad.Headline.empty());
    EXPECT_TRUE(ad.SponsoredTranslation.empty());
}
