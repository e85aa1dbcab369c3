/*
 * Checks the halving of pictures for smaller texture levels against hand-worked bytes, and the
 * number of levels down to one pixel.
 */
#include <gtest/gtest.h>

#include "engine/render/MipChain.h"

namespace Engine {
namespace {

// Halve gets a bare pointer, so pixels must hold width * height * channels bytes or it would read
// past the end.
struct HalveCase {
    const char* name;
    int width, height, channels;
    std::vector<std::uint8_t> pixels;
    int outWidth, outHeight;
    std::vector<std::uint8_t> expected;
};

TEST(MipChain, HalvesByAveragingBlocksAndFoldsOddEdges) {
    // Averages round to nearest: red 255 and 0 give 127.5, stored as 128. An odd edge joins its
    // neighbouring block, so the 3x3 case is 72 / 9 = 8, where a 2x2 block alone would give 9.
    const std::vector<HalveCase> cases = {
        {"2x2 one channel", 2, 2, 1, {0, 100, 200, 100}, 1, 1, {100}},
        {"2x1 RGBA keeps channels apart",
         2,
         1,
         4,
         {255, 0, 0, 255, 0, 0, 255, 255},
         1,
         1,
         {128, 0, 128, 255}},
        {"3x3 folds all nine", 3, 3, 1, {9, 9, 9, 9, 9, 9, 9, 9, 0}, 1, 1, {8}},
        {"4x2 two blocks", 4, 2, 1, {0, 0, 40, 40, 0, 0, 40, 40}, 2, 1, {0, 40}},
        {"1x3 tall strip", 1, 3, 1, {30, 60, 90}, 1, 1, {60}},
        {"1x1 stays", 1, 1, 1, {77}, 1, 1, {77}},
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        const auto out = MipChain::Halve(c.pixels.data(), c.width, c.height, c.channels, w, h);
        EXPECT_EQ(w, c.outWidth) << c.name;
        EXPECT_EQ(h, c.outHeight) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(MipChain, LevelCountReachesOnePixel) {
    EXPECT_EQ(MipChain::LevelCount(1, 1), 1);
    EXPECT_EQ(MipChain::LevelCount(2, 2), 2);
    // The longer side decides, rounding down: 1920, 960, 480, 240, 120, 60, 30, 15, 7, 3, 1 is 11
    // levels.
    EXPECT_EQ(MipChain::LevelCount(1080, 1920), 11);
    EXPECT_EQ(MipChain::LevelCount(5, 1), 3);
}

}  // namespace
}  // namespace Engine
