/*
 * Carries the window's size, position and mode flags between runs and fits them to the screens
 * present now. Load limits the size but takes the position as stored; OnScreens checks that
 * position, so it belongs between loading a placement and opening a window from it. Both work on a
 * copy and leave their source unchanged.
 */
#include "engine/window/WindowPlacement.h"

#include <algorithm>

#include "engine/save/Preferences.h"

namespace Engine {

namespace {

// A window is reachable when this much of it, its title bar's end included, lies on one screen.
constexpr int kReachable = 64;

// Shared area, 0 when the rectangles are apart or only touch. Both sides are tested because two
// negative ones would multiply to a positive area.
long long Overlap(const ScreenRect& a, const ScreenRect& b) {
    const int w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const int h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? static_cast<long long>(w) * h : 0;
}

}  // namespace

WindowPlacement WindowPlacement::Load(const Preferences& preferences, const WindowPlacement& fallback) {
    WindowPlacement p = fallback;
    // Size and position each count only as a complete pair; half a pair leaves the fallback's
    // values.
    if (preferences.HasKey("WindowWidth") && preferences.HasKey("WindowHeight")) {
        p.normal.width = preferences.GetInt("WindowWidth");
        p.normal.height = preferences.GetInt("WindowHeight");
    }
    if (preferences.HasKey("WindowX") && preferences.HasKey("WindowY")) {
        p.normal.x = preferences.GetInt("WindowX");
        p.normal.y = preferences.GetInt("WindowY");
        p.hasPosition = true;
    }
    p.fullscreen = preferences.GetInt("WindowFullScreen", fallback.fullscreen ? 1 : 0) != 0;
    p.maximized = preferences.GetInt("WindowMaximized", fallback.maximized ? 1 : 0) != 0;
    // A damaged or hand-edited value must not open a window nobody can use.
    p.normal.width = std::clamp(p.normal.width, kMinWidth, 16384);
    p.normal.height = std::clamp(p.normal.height, kMinHeight, 16384);
    return p;
}

void WindowPlacement::Save(Preferences& preferences) const {
    preferences.SetInt("WindowWidth", normal.width);
    preferences.SetInt("WindowHeight", normal.height);
    // Load reads the presence of both keys as a known position, so an unknown one must not be
    // written.
    if (hasPosition) {
        preferences.SetInt("WindowX", normal.x);
        preferences.SetInt("WindowY", normal.y);
    }
    preferences.SetInt("WindowFullScreen", fullscreen ? 1 : 0);
    preferences.SetInt("WindowMaximized", maximized ? 1 : 0);
}

WindowPlacement WindowPlacement::OnScreens(const std::vector<ScreenRect>& screens) const {
    if (screens.empty()) return *this;
    WindowPlacement p = *this;
    const ScreenRect* best = &screens.front();
    // Starting at -1 lets the first screen win even with no overlap, and a tie keeps the earlier
    // one.
    long long bestOverlap = -1;
    if (p.hasPosition) {
        for (const ScreenRect& screen : screens) {
            const long long overlap = Overlap(p.normal, screen);
            if (overlap > bestOverlap) {
                bestOverlap = overlap;
                best = &screen;
            }
        }
    }
    const ScreenRect& screen = *best;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp forbids:
    // a screen 150 wide gives 180 to 180.
    p.normal.width = std::clamp(p.normal.width, kMinWidth, std::max(kMinWidth, screen.width));
    p.normal.height = std::clamp(p.normal.height, kMinHeight, std::max(kMinHeight, screen.height));
    if (!p.hasPosition) return p;
    const int overlapWidth =
        std::min(p.normal.x + p.normal.width, screen.x + screen.width) - std::max(p.normal.x, screen.x);
    const int overlapHeight =
        std::min(p.normal.y + p.normal.height, screen.y + screen.height) - std::max(p.normal.y, screen.y);
    // The top edge must itself be on the screen. On a lone screen 1920 wide from 0, a window 540
    // wide at x 1870 shows 50 pixels, under 64, and is centred at x 690.
    const bool reachable = overlapWidth >= kReachable && overlapHeight >= kReachable &&
                           p.normal.y >= screen.y && p.normal.y <= screen.y + screen.height - kReachable;
    if (!reachable) {
        const ScreenRect& primary = screens.front();
        p.normal.width = std::clamp(p.normal.width, kMinWidth, std::max(kMinWidth, primary.width));
        p.normal.height = std::clamp(p.normal.height, kMinHeight, std::max(kMinHeight, primary.height));
        p.normal.x = primary.x + (primary.width - p.normal.width) / 2;
        p.normal.y = primary.y + (primary.height - p.normal.height) / 2;
        return p;
    }
    // Partly over the screen's edge: pulled in whole, as the player would drag it back.
    p.normal.x = std::clamp(p.normal.x, screen.x, screen.x + screen.width - p.normal.width);
    // On a screen 1080 high from 0, a window 960 high at y 500 moves up to 120.
    p.normal.y = std::clamp(p.normal.y, screen.y, screen.y + screen.height - p.normal.height);
    return p;
}

}  // namespace Engine
