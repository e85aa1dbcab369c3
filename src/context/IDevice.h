#pragma once
// IDevice: what the phone tells of its screen: the display and its safe area, and which way up it is.
// Without a context: the screen the window shows (Camera::ScreenSize) with the desktop's simulated insets
// (DROVAK_SAFE_AREA), in portrait, which is what the desktop game runs on.
namespace Tarnwick {

class IDevice {
  public:
    // The display and its safe rectangle in pixels; x and y from the bottom-left corner.
    struct Display {
        float width = 0, height = 0;
        float x = 0, y = 0, safeWidth = 0, safeHeight = 0;
        bool operator==(const Display&) const = default;
    };

    virtual ~IDevice() = default;
    virtual Display CurrentDisplay();
    virtual bool IsLandscapeLeft() { return false; }
};

}  // namespace Tarnwick
