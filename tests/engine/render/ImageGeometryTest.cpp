#include "engine/render/ImageGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// Area covered by the quads (triangle fans count once: their last corner repeats).
float Area(const std::vector<LocalQuad>& quads) {
    float total = 0.0f;
    for (const auto& q : quads) {
        float a = 0.0f;
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 p = q.pos[i], n = q.pos[(i + 1) % 4];
            a += p.x * n.y - n.x * p.y;
        }
        total += std::fabs(a) * 0.5f;
    }
    return total;
}

TEST(ImageGeometry, NineSliceKeepsCornersAndStretchesTheMiddle) {
    std::vector<LocalQuad> out;
    ImageGeometry::Sliced({0, 0}, {300, 100}, {0, 0}, {1, 1}, {20, 20, 20, 20}, {0.25f, 0.25f, 0.25f, 0.25f}, out);
    ASSERT_EQ(out.size(), 9u);
    // Bottom-left corner: 20 x 20 units with the sprite's bottom-left quarter of uv.
    EXPECT_EQ(out[0].pos[3], glm::vec2(0, 0));
    EXPECT_EQ(out[0].pos[1], glm::vec2(20, 20));
    EXPECT_EQ(out[0].uv[3], glm::vec2(0, 1));
    EXPECT_EQ(out[0].uv[1], glm::vec2(0.25f, 0.75f));
    EXPECT_NEAR(Area(out), 300 * 100, 0.01);
    // Smaller than its borders: borders shrink, nothing folds over.
    out.clear();
    ImageGeometry::Sliced({0, 0}, {20, 20}, {0, 0}, {1, 1}, {20, 20, 20, 20}, {0.25f, 0.25f, 0.25f, 0.25f}, out);
    EXPECT_NEAR(Area(out), 400, 0.01);
}

TEST(ImageGeometry, FillsCoverTheirShareOfTheRectangle) {
    const struct {
        ImageGeometry::FillMethod method;
        int origin;
        float amount;
        bool clockwise;
    } cases[] = {
        {ImageGeometry::FillMethod::Horizontal, 0, 0.3f, true}, {ImageGeometry::FillMethod::Horizontal, 1, 0.5f, true},
        {ImageGeometry::FillMethod::Vertical, 0, 0.25f, true},  {ImageGeometry::FillMethod::Radial360, 0, 0.125f, true},
        {ImageGeometry::FillMethod::Radial360, 2, 0.5f, false}, {ImageGeometry::FillMethod::Radial360, 1, 0.875f, true},
        {ImageGeometry::FillMethod::Radial360, 3, 1.0f, true},  {ImageGeometry::FillMethod::Radial360, 0, 0.0f, true},
    };
    for (const auto& c : cases) {
        std::vector<LocalQuad> out;
        ImageGeometry::Filled({-100, -100}, {100, 100}, {0, 0}, {1, 1}, {c.method, c.origin, c.amount, c.clockwise}, out);
        // On a square every eighth of a turn sweeps an eighth of the area.
        EXPECT_NEAR(Area(out), 40000 * c.amount, 1.0) << int(c.method) << " " << c.origin << " " << c.amount;
    }
}

TEST(ImageGeometry, RadialFillStartsAtItsOriginAndTurnsTheAskedWay) {
    std::vector<LocalQuad> out;
    ImageGeometry::Filled({-1, -1}, {1, 1}, {0, 0}, {1, 1}, {ImageGeometry::FillMethod::Radial360, 0, 0.125f, true}, out);
    ASSERT_FALSE(out.empty());
    // From the bottom, clockwise (seen on screen) goes left first.
    for (const auto& q : out)
        for (const auto& p : q.pos) EXPECT_LE(p.x, 1e-5f);
    EXPECT_NEAR(out.front().pos[1].y, -1.0f, 1e-5f);
    EXPECT_NEAR(out.front().uv[1].y, 1.0f, 1e-5f);  // bottom edge of the picture
}

TEST(ImageGeometry, HorizontalFillCropsThePictureNotSqueezesIt) {
    std::vector<LocalQuad> out;
    ImageGeometry::Filled({0, 0}, {200, 10}, {0, 0}, {1, 1}, {ImageGeometry::FillMethod::Horizontal, 0, 0.5f, true}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].pos[1], glm::vec2(100, 10));
    EXPECT_EQ(out[0].uv[1], glm::vec2(0.5f, 0.0f));
}

}  // namespace
}  // namespace Engine
