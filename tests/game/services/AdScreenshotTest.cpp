// Screenshots of an interstitial and a rewarded advert over a backdrop of the gallery's art, drawn
// offscreen by the real renderer (skipped where no GL ES context can be made). The pictures land in
// the build folder as screenshots/ad_interstitial.png, ad_rewarded.png and ad_consent.png.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "AdTestRig.h"
#include "engine/assets/AssetUtils.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/window/GraphicsHost.h"
#include "engine/window/GraphicsSession.h"
#include "platform/ads/AdLayout.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/AdViewClient.h"
#include "platform/ads/ConsentManager.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAdListener.h"

using AdTest::Rig;
namespace Ads = Platform::Ads;

namespace {

// One object can be handed to both kinds of load. Where the two interfaces declare the same
// callback, a single override serves both.
struct Quiet : Ads::InterstitialAdListener, Ads::RewardedAdListener {
    void onSuccess(const Ads::AdRef&) override {}
    void onFailure(const Ads::AdRef&) override {}
    void onShow(const Ads::AdRef&, const std::string&, const std::string&) override {}
    void onClick(const Ads::AdRef&) override {}
    void onDismiss(const Ads::AdRef&) override {}
    void onFinishWithReward(const Ads::AdRef&) override {}
};

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    // The pixel under a reference-screen point.
    std::array<int, 3> At(float rx, float ry) const {
        // Scales from the 1080 x 1920 reference screen to the picture's own size. In a 540 x 960
        // picture, point (8, 1000) is pixel (4, 500). The clamp keeps a point on the far edge,
        // such as x = 1080, on the last pixel. The picture must not be empty.
        const int x = std::clamp(int(rx * w / 1080.0f), 0, w - 1),
                  y = std::clamp(int(ry * h / 1920.0f), 0, h - 1);
        // Rows are stored one after another with 4 bytes to a pixel. The index is widened to
        // size_t before multiplying, so it is not computed in int.
        const unsigned char* p = &rgba[(size_t(y) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

// A file that cannot be opened leaves w at 0 and the pixels empty, which the test checks before
// calling At.
Picture Load(const std::string& path) {
    Picture p;
    int n = 0;
    // The final 4 asks for RGBA whatever the file holds; n receives the file's own channel count.
    unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &n, 4);
    // The comma keeps both the copy and the free under the if. The pixels are copied out so that
    // the buffer can be released at once.
    if (data) p.rgba.assign(data, data + size_t(p.w) * p.h * 4), stbi_image_free(data);
    return p;
}

// Compares channel by channel with a 0xRRGGBB colour. With the default slack, white accepts 215 in
// a channel (255 - 215 = 40) but not 214.
bool Near(std::array<int, 3> got, uint32_t rgb, int slack = 40) {
    const int want[3] = {int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > slack) return false;
    return true;
}

// The gallery's background and a row of its bottles, under the advert.
void Backdrop() {
    // Created without a parent, so it goes into the current scene. The Rig must therefore exist
    // before this is called.
    Engine::Object* canvas = Engine::Object::Create("Gallery");
    canvas->AddComponent<Engine::Canvas>();
    auto* bg = Engine::Object::Create("Background", canvas)->AddComponent<Engine::Image>();
    bg->Rect().StretchToParent();
    bg->SetSprite(Engine::AssetUtils::LoadAsset<Engine::Sprite>("Gallery_bg"));
    for (int i = 0; i < 4; ++i) {
        auto* bottle = Engine::Object::Create("Bottle", canvas)->AddComponent<Engine::Image>();
        bottle->SetSprite(Engine::AssetUtils::LoadAsset<Engine::Sprite>("Gallery_bottle"));
        // Takes the size from the sprite, so it has to follow SetSprite.
        bottle->SetNativeSize();
        // Gives x = -330, -110, 110 and 330, a row centred on the canvas.
        bottle->Rect().SetAnchoredPosition({-330.0f + 220 * i, -100});
    }
}

}  // namespace

TEST(AdScreenshot, InterstitialAndRewardedOverTheGallery) {
    // The environment variable wins over the path compiled in, so the test can run against another
    // build's output.
    const char* bin = std::getenv("DROVAK_BIN_DIR");
    const std::filesystem::path binDir = bin ? bin : DROVAK_BINARY_DIR "/bin";
    if (std::filesystem::exists(binDir / "DefaultPackage"))
        Engine::AssetUtils::OpenDefaultPackage((binDir / "DefaultPackage").string());
    auto settings = AdTest::QuickSdk();
    // With no load delay, the two frames after the load calls are enough for both adverts.
    settings.loadLatency = 0;
    settings.consentEverywhere = true;
    Rig rig(settings);
    Engine::GraphicsSession session(Engine::GraphicsMode::Offscreen);
    // Skips before any art is loaded or advert asked for. The Rig's destructor still cleans up.
    if (!session.Draws()) GTEST_SKIP() << "no GL ES context here";
    // Declared after the rig and the session it draws from, so it is destroyed before them.
    Engine::GraphicsHost host(*rig.scene, session);
    Backdrop();

    auto& ads = Rig::Sdk().GetAdManager();
    auto listener = std::make_shared<Quiet>();
    auto inter = ads.getInterstitialAd("inter");
    inter->load(listener);
    ads.loadRewardAd(listener);
    rig.Frames(2);
    const auto folder = std::filesystem::path(DROVAK_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);

    ASSERT_TRUE(ads.showInterAd("inter", 0));
    // 72 frames: past the 1 s after which the advert may be closed, but short of its 2 s length,
    // so it is still up for the screenshot.
    rig.Seconds(1.2);  // past the countdown: the close button shows
    const auto interPath = (folder / "ad_interstitial.png").string();
    ASSERT_TRUE(host.WriteScreenshot(interPath));
    // Copied while the advert is still up, because going back closes it and the colours are
    // compared much later.
    const auto interView = *Rig::Sdk().Snapshot().fullScreen;
    Rig::Sdk().HandleBack();
    rig.Frames(2);

    ASSERT_TRUE(ads.showReward());
    // 192 frames, past the rewarded advert's 3 s.
    rig.Seconds(3.2);  // the reward is earned
    const auto rewardPath = (folder / "ad_rewarded.png").string();
    ASSERT_TRUE(host.WriteScreenshot(rewardPath));
    const auto rewardView = *Rig::Sdk().Snapshot().fullScreen;

    // The consent notice over the gallery, with the banner beneath it.
    Rig::Sdk().HandleBack();
    Platform::Ads::AdViewClient banner(Rig::Sdk(), "banner", 2);
    banner.load(nullptr);
    Rig::Sdk().Consent().onCreate();
    rig.Frames(3);
    const auto consentPath = (folder / "ad_consent.png").string();
    ASSERT_TRUE(host.WriteScreenshot(consentPath));
    // Taps 10 units inside the corner of the decline button, using the layout's own position so
    // the test follows a moved button.
    Rig::Sdk().HandleTap(Ads::AdLayout::ConsentDecline.x + 10, Ads::AdLayout::ConsentDecline.y + 10);

    // The advert covers the gallery: its colour at the edge, the white call-to-action button.
    const Picture a = Load(interPath), b = Load(rewardPath);
    // Guards the At calls below, which need a picture with at least one pixel.
    ASSERT_GT(a.w, 0);
    ASSERT_GT(b.w, 0);
    // Samples the button 12 units in from its corner, to hit its plain fill and not the label.
    const float edgeY = 1000, buttonX = Ads::AdLayout::CallToAction.x + 12,
                buttonY = Ads::AdLayout::CallToAction.y + 12;
    // The shift drops the lowest byte of the colour, leaving the 0xRRGGBB that Near expects:
    // 0x3366CCFF becomes 0x3366CC.
    EXPECT_TRUE(Near(a.At(8, edgeY), interView.creative.colour >> 8));
    EXPECT_TRUE(Near(a.At(buttonX, buttonY), 0xFFFFFF));
    EXPECT_TRUE(Near(b.At(8, edgeY), rewardView.creative.colour >> 8));
    // The two adverts must be different ones, so the two edge checks do not simply repeat each
    // other.
    EXPECT_NE(interView.creative.id, rewardView.creative.id);
}
