#include <gtest/gtest.h>

#include "engine/window/ScreenFit.h"

namespace Engine {
namespace {

// The screen takes the window's shape between 3:4 and 1:2.5, keeping the design's width (taller windows)
// or height (wider ones), and is letterboxed beyond.
TEST(ScreenFit, FillsWindowsOfPhoneShapesAndLetterboxesBeyond) {
    struct Case {
        int w, h;
        glm::vec2 screen;
        glm::ivec4 viewport;
    };
    const Case cases[] = {
        {540, 960, {1080, 1920}, {0, 0, 540, 960}},  // exactly the design screen
        {1080, 1920, {1080, 1920}, {0, 0, 1080, 1920}},
        {540, 1200, {1080, 2400}, {0, 0, 540, 1200}},   // a 20:9 phone
        {600, 800, {1440, 1920}, {0, 0, 600, 800}},     // 3:4, the widest
        {1280, 800, {1440, 1920}, {340, 0, 600, 800}},  // a desktop window: bars left and right
        {300, 1000, {1080, 2700}, {0, 125, 300, 750}},  // taller than 1:2.5: bars top and bottom
        {412 * 3, 915 * 3, {1080, 1080 * 915 / 412.0f}, {0, 0, 1236, 2745}},  // a phone at 3 pixels a point
    };
    for (const Case& c : cases) {
        ScreenFit fit;
        fit.Fit(c.w, c.h);
        EXPECT_EQ(fit.Viewport(), c.viewport) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.Screen().x, c.screen.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.Screen().y, c.screen.y, 1e-3) << c.w << "x" << c.h;
        EXPECT_EQ(Camera::ScreenFor({float(c.w), float(c.h)}), fit.Screen());
    }
}

TEST(ScreenFit, MapsWindowPixelsToReferenceAndWorld) {
    ScreenFit fit;
    fit.Fit(1280, 800);  // a 1440 x 1920 screen drawn 600 x 800 from x = 340
    EXPECT_EQ(fit.ToReference({340, 0}), glm::vec2(0, 0));
    EXPECT_EQ(fit.ToReference({640, 400}), glm::vec2(720, 960));
    fit.Fit(540, 1200);
    EXPECT_EQ(fit.ToReference({540, 1200}), glm::vec2(1080, 2400));
    EXPECT_EQ(fit.ReferenceToWorld({540, 1200}), glm::vec2(0, 0));
    EXPECT_EQ(fit.ReferenceToWorld({1080, 0}), glm::vec2(5.4f, 12.0f));
    fit.Fit(540, 960);
    EXPECT_EQ(fit.ReferenceToWorld({1080, 0}), glm::vec2(5.4f, 9.6f));
}

TEST(ScreenFit, SafeAreaInsetShrinksTheSafeRectangle) {
    ScreenFit fit;
    fit.SetSafeAreaInsets({0, 96, 0, 48});
    EXPECT_EQ(fit.SafeArea(), glm::vec4(0, 96, 1080, 1920 - 144));
    fit.Fit(540, 1200);
    EXPECT_EQ(fit.SafeArea(), glm::vec4(0, 96, 1080, 2400 - 144));
}

}  // namespace
}  // namespace Engine
