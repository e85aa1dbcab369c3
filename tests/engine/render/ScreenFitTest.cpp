#include <gtest/gtest.h>

#include "engine/window/ScreenFit.h"

namespace Engine {
namespace {

TEST(ScreenFit, LetterboxesTheReferenceScreen) {
    struct Case {
        int w, h;
        glm::ivec4 viewport;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},     // exact portrait
        {1080, 960, {270, 0, 540, 960}},  // wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},  // tall: bars top and bottom
        {1080, 1920, {0, 0, 1080, 1920}},
    };
    for (const Case& c : cases) {
        ScreenFit fit;
        fit.Fit(c.w, c.h);
        EXPECT_EQ(fit.Viewport(), c.viewport) << c.w << "x" << c.h;
    }
}

TEST(ScreenFit, MapsWindowPixelsToReferenceAndWorld) {
    ScreenFit fit;
    fit.Fit(1080, 960);  // reference screen drawn 540 x 960 from x = 270
    EXPECT_EQ(fit.ToReference({270, 0}), glm::vec2(0, 0));
    EXPECT_EQ(fit.ToReference({540, 480}), glm::vec2(540, 960));
    EXPECT_EQ(ScreenFit::ReferenceToWorld({540, 960}), glm::vec2(0, 0));
    EXPECT_EQ(ScreenFit::ReferenceToWorld({1080, 0}), glm::vec2(5.4f, 9.6f));
}

TEST(ScreenFit, SafeAreaInsetShrinksTheSafeRectangle) {
    ScreenFit fit;
    fit.SetSafeAreaInsets({0, 96, 0, 48});
    EXPECT_EQ(fit.SafeArea(), glm::vec4(0, 96, 1080, 1920 - 144));
}

}  // namespace
}  // namespace Engine
