#pragma once
// WindowPlacement: where the game's window was, so the next run opens it there again: its size and
// position as an ordinary window (also while it was full screen or maximised, to come back to), and
// whether it was full screen or maximised. Kept in the preferences; a place that lies off every
// screen the desktop has now (a monitor unplugged, a smaller display) is brought back onto one.
#include <optional>
#include <vector>

namespace Engine {

class Preferences;

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct WindowPlacement {
    ScreenRect normal{0, 0, 540, 960};
    bool hasPosition = false;  // false: let the desktop centre it
    bool fullscreen = false;
    bool maximized = false;

    // The smallest window the game accepts (a quarter of a phone's picture still reads).
    static constexpr int kMinWidth = 180;
    static constexpr int kMinHeight = 320;

    // What the preferences hold, or fallback where they hold nothing (a first start).
    static WindowPlacement Load(const Preferences& preferences, const WindowPlacement& fallback);
    void Save(Preferences& preferences) const;

    // This placement made to fit the screens (their usable areas; the first is the primary): a
    // window that shows too little of itself on every screen is centred on the primary one, and one
    // larger than its screen shrinks to it. Without screens it is returned as it is.
    WindowPlacement OnScreens(const std::vector<ScreenRect>& screens) const;
};

}  // namespace Engine
