#pragma once
// AdScreenState: a copy of everything the SDK has on screen at one moment (full-screen advert, consent
// notice, banner, native views), taken under the SDK's lock so the engine can draw it on its own thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ads/AdKind.h"
#include "platform/ads/AdLayout.h"
#include "platform/ads/HouseCreative.h"

namespace Platform::Ads {

struct FullScreenView {
    AdKind kind = AdKind::Interstitial;
    HouseCreative creative;
    double elapsed = 0;
    double length = 0;      // seconds the advert plays
    double closeAfter = 0;  // the close (or skip) button appears after this long
    bool closable = false;
    bool rewardEarned = false;
    bool personalised = false;
    // Whole seconds left on the countdown the advert shows (0 when it has ended).
    int SecondsLeft() const;
};

struct BannerView {
    HouseCreative creative;
    int position = 2;  // 1 top, 2 bottom
    int height = 150;
    ScreenRect Rect() const { return position == 1 ? AdLayout::BannerTop(height) : AdLayout::Banner(height); }
};

struct NativeView {
    uint64_t id = 0;
    HouseCreative creative;
    ScreenRect root, media, icon, cta, headline;
    bool visible = true;
};

struct AdScreenState {
    std::optional<FullScreenView> fullScreen;
    bool consentNotice = false;
    std::optional<BannerView> banner;
    std::vector<NativeView> natives;
    // Grows with every change, so a drawer can skip work when nothing moved.
    uint64_t revision = 0;
};

}  // namespace Platform::Ads
