#pragma once
// AdLayout: where the SDK's presentations sit on the 1080 x 1920 reference screen (origin top left),
// shared by the drawing and by tap routing so what is drawn is what is tapped.
namespace Platform::Ads {

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool Empty() const { return w <= 0 || h <= 0; }
};

namespace AdLayout {
constexpr float ScreenWidth = 1080;
constexpr float ScreenHeight = 1920;
constexpr ScreenRect CloseButton{930, 60, 110, 110};
constexpr ScreenRect Picture{140, 380, 800, 800};
constexpr ScreenRect CallToAction{190, 1480, 700, 150};
constexpr ScreenRect ConsentAccept{140, 1280, 800, 150};
constexpr ScreenRect ConsentDecline{140, 1470, 800, 150};
inline ScreenRect Banner(int height) {
    return {0, ScreenHeight - height, ScreenWidth, float(height)};
}
inline ScreenRect BannerTop(int height) {
    return {0, 0, ScreenWidth, float(height)};
}
}  // namespace AdLayout

}  // namespace Platform::Ads
