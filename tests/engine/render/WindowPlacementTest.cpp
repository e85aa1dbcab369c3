// Where the window reopens: what the preferences remember, brought back onto the screens there are now.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/save/Preferences.h"
#include "engine/window/WindowPlacement.h"

namespace Engine {
namespace {

// Builds a saved placement with a known position. hasPosition has to be set: without it OnScreens
// fits only the size and leaves centring to the desktop.
WindowPlacement At(int x, int y, int w, int h) {
    WindowPlacement p;
    p.normal = {x, y, w, h};
    p.hasPosition = true;
    return p;
}

TEST(WindowPlacement, IsKeptInThePreferencesAndAFirstStartGetsTheDefault) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("drovak-place-" + std::to_string(std::random_device{}()));
    WindowPlacement fallback;  // 540 x 960, centred
    {
        // Nothing has been written to this folder yet, so Load can only answer with the fallback.
        // The block ends before the next Preferences opens the same folder.
        Preferences empty(dir);
        const WindowPlacement first = WindowPlacement::Load(empty, fallback);
        EXPECT_FALSE(first.hasPosition);
        EXPECT_EQ(first.normal.width, 540);
        EXPECT_FALSE(first.fullscreen);
    }
    {
        Preferences preferences(dir);
        // A negative x is a real place, on a screen left of the primary one, so it has to survive
        // the round trip.
        WindowPlacement placed = At(-300, 40, 600, 1000);
        placed.fullscreen = true;
        placed.Save(preferences);
        // The values are read back through another Preferences object, so they must have reached
        // the folder by now.
        ASSERT_TRUE(preferences.Flush());
    }
    Preferences again(dir);
    const WindowPlacement read = WindowPlacement::Load(again, fallback);
    EXPECT_TRUE(read.hasPosition);
    EXPECT_EQ(read.normal, (ScreenRect{-300, 40, 600, 1000}));
    EXPECT_TRUE(read.fullscreen);
    EXPECT_FALSE(read.maximized);

    // A hand-edited size nobody could use is raised to the smallest window.
    again.SetInt("WindowWidth", -5);
    again.SetInt("WindowHeight", 2);
    const WindowPlacement tiny = WindowPlacement::Load(again, fallback);
    EXPECT_EQ(tiny.normal.width, WindowPlacement::kMinWidth);
    EXPECT_EQ(tiny.normal.height, WindowPlacement::kMinHeight);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST(WindowPlacement, APlaceOffEveryScreenComesBackOntoOne) {
    // A 1920 x 1080 primary screen with a 1280 x 1024 one to its left.
    const std::vector<ScreenRect> screens{{0, 0, 1920, 1080}, {-1280, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowPlacement saved;
        ScreenRect expected;
    };
    // Centring on the primary gives (1920 - 540) / 2 = 690 and (1080 - 960) / 2 = 60. The window
    // at y = -700 still reaches down to 260, but its top is out of reach, so it is centred too. At
    // x = 1900 only 20 of 540 columns show. At y = 600 the bottom would be 1560, so y becomes 1080
    // - 960 = 120 and x stays.
    const Case cases[] = {
        {"on the primary screen: kept", At(100, 50, 540, 960), {100, 50, 540, 960}},
        {"on the second screen: kept", At(-1000, 20, 540, 960), {-1000, 20, 540, 960}},
        {"a monitor that is gone: centred on the primary", At(4000, 100, 540, 960), {690, 60, 540, 960}},
        {"its title bar above every screen: centred", At(100, -700, 540, 960), {690, 60, 540, 960}},
        {"a sliver over the right edge: centred", At(1900, 100, 540, 960), {690, 60, 540, 960}},
        {"half over the bottom edge: pulled in whole", At(300, 600, 540, 960), {300, 120, 540, 960}},
        {"taller than its screen: shrunk to it", At(-1200, 0, 540, 2000), {-1200, 0, 540, 1024}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.saved.OnScreens(screens).normal, c.expected) << c.what;

    WindowPlacement unplaced;  // a first start: the desktop centres it, only the size is fitted
    unplaced.normal.height = 1500;
    const WindowPlacement fitted = unplaced.OnScreens(screens);
    EXPECT_FALSE(fitted.hasPosition);
    EXPECT_EQ(fitted.normal.height, 1080);
    // With no screens to fit against, the placement comes back unchanged.
    EXPECT_EQ(At(4000, 0, 540, 960).OnScreens({}).normal, (ScreenRect{4000, 0, 540, 960})) << "no video";
}

}  // namespace
}  // namespace Engine
