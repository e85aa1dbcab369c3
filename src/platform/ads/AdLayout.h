#pragma once
// AdLayout: where the SDK's presentations sit on the screen (reference pixels, origin top left), shared
// by the drawing and by tap routing so what is drawn is what is tapped. A full-screen presentation is
// laid out on a 1080 x 1920 card, centred on a screen that has grown past it (its own colour fills the
// rest); a banner spans the screen's width at its top or bottom, inside the safe area (clear of a notch
// or a home bar).
#include <glm/vec2.hpp>

#include "engine/core/Camera.h"
#include "engine/window/ScreenFit.h"

namespace Platform::Ads {

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool Empty() const { return w <= 0 || h <= 0; }
};

namespace AdLayout {
constexpr float CardWidth = 1080;
constexpr float CardHeight = 1920;
// On the card.
constexpr ScreenRect CloseButton{930, 60, 110, 110};
constexpr ScreenRect Picture{140, 380, 800, 800};
constexpr ScreenRect CallToAction{190, 1480, 700, 150};
constexpr ScreenRect ConsentAccept{140, 1280, 800, 150};
constexpr ScreenRect ConsentDecline{140, 1470, 800, 150};

// The card's top-left corner on the screen shown now.
inline glm::vec2 CardCorner() {
    return (Engine::Camera::ScreenSize() - glm::vec2(CardWidth, CardHeight)) * 0.5f;
}
// A rectangle of the card, on the screen.
inline ScreenRect OnScreen(const ScreenRect& r) {
    const glm::vec2 corner = CardCorner();
    return {r.x + corner.x, r.y + corner.y, r.w, r.h};
}
// What a notch takes at the screen's top and a home bar at its bottom.
inline float TopInset() {
    return Engine::ScreenFit::SimulatedInsets().top;
}
inline float BottomInset() {
    return Engine::ScreenFit::SimulatedInsets().bottom;
}
inline ScreenRect Banner(int height) {
    const glm::vec2 screen = Engine::Camera::ScreenSize();
    return {0, screen.y - BottomInset() - height, screen.x, float(height)};
}
inline ScreenRect BannerTop(int height) {
    return {0, TopInset(), Engine::Camera::ScreenSize().x, float(height)};
}
}  // namespace AdLayout

}  // namespace Platform::Ads
