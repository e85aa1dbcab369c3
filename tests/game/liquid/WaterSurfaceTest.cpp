// Where a run's top surface meets the bottle's inner outline: upright (column scan), tilted (row
// scan), and the shapes that give no surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/liquid/LiquidTestRig.h"

namespace LiquidTests {
namespace {

// A 110 x 380 bottle drawn at half resolution: body 10..100 wide up to 320, a neck 36..76 above.
constexpr float W = 110.0f, H = 380.0f;
constexpr int TW = 55, TH = 190;
bool BottleInside(int x, int y) {
    const float mx = (x + 0.5f) * W / TW, my = (y + 0.5f) * H / TH;
    if (my < 320.0f) return mx >= 10.0f && mx < 100.0f;
    return mx >= 36.0f && mx < 76.0f;
}

struct Surface {
    glm::vec2 center{0.0f};
    float width = -1.0f;
};

Surface Measure(const LiquidTest::Bottle& b) {
    Surface s;
    b.run->UpdateWaterSurface(b.Frame(), s.center, s.width);
    return s;
}

TEST_F(LiquidTest, UprightSurfaceSpansTheOpaqueRowAtTheRunsTop) {
    const Bottle b = MakeBottle(W, H, TW, TH, BottleInside);
    // Bottle at world (1.2, -0.4): the mask's centre, so its left edge is 0.55 to the left.
    struct Case {
        float level;
        float left, right;  // the opaque span at that height, mask pixels
    } cases[] = {{80.0f, 10.0f, 100.0f}, {250.0f, 10.0f, 100.0f}, {340.0f, 36.0f, 76.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        b.SetLevel(c.level);
        const Surface s = Measure(b);
        // The scan reports pixel corners, so the right end is one texture pixel (2 mask px) short;
        // the ends may sit in the rows either side of the level, which adds a hair of width.
        EXPECT_NEAR(s.width, (c.right - c.left - 2.0f) * 0.01f, 0.003f);
        EXPECT_NEAR(s.center.x, 1.2f + ((c.left + c.right - 2.0f) * 0.5f - W * 0.5f) * 0.01f, 1e-4f);
        EXPECT_FLOAT_EQ(s.center.y, b.run->Rect().Position().y);
    }

    SurfaceScan scan{0.0f, W, H, 0.0f, 0.0f, 250.0f, PipeManager::PipePixels.data(), TW, TH};
    glm::ivec2 first, last;
    ASSERT_TRUE(Water::FindSurfacePixels(scan, first, last));
    // Columns were scanned: both ends lie in the run's row or a neighbour, at the body's walls.
    EXPECT_EQ(first.x, 5);
    EXPECT_EQ(last.x, 49);
    EXPECT_LE(std::abs(first.y - 125), 1);
    EXPECT_LE(std::abs(last.y - 125), 1);
}

TEST_F(LiquidTest, TiltedSurfaceIsFoundByScanningRows) {
    const Bottle b = MakeBottle(W, H, TW, TH, BottleInside);
    // Tilted 60 degrees about the floor's left corner; the level 30 px above it in world terms
    // crosses the body's left wall and its floor (the line's slope is -tan 60 in the mask's frame).
    b.Tilt(60.0f);
    b.SetLevel(30.0f);
    const float t = std::tan(60.0f * 0.017453292f), c = 30.0f / std::cos(60.0f * 0.017453292f);
    // y = c - t x: at the left wall x = 10, and at the floor y = 0.
    const glm::vec2 a{10.0f, c - t * 10.0f}, z{c / t, 0.0f};
    const float expected = glm::length(z - a) * 0.01f;

    const Surface s = Measure(b);
    EXPECT_NEAR(s.width, expected, 0.04f);
    EXPECT_GT(s.width, 0.0f);
    EXPECT_FLOAT_EQ(s.center.y, b.run->Rect().Position().y);

    // The mirror image: tilted the other way about the floor's right corner, the same surface.
    b.column->Rect().SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    b.column->Rect().SetPivot({1.0f, 0.0f});
    b.column->Rect().SetAnchoredPosition({0.0f, 0.0f});
    b.Tilt(-60.0f);
    b.SetLevel(30.0f);
    const Surface mirrored = Measure(b);
    EXPECT_NEAR(mirrored.width, s.width, 0.021f);

    SurfaceScan scan{60.0f * 0.017453292f, W, H, 0.0f, 0.0f, 30.0f, PipeManager::PipePixels.data(), TW, TH};
    glm::ivec2 first, last;
    ASSERT_TRUE(Water::FindSurfacePixels(scan, first, last));
    // Rows were scanned upwards from the lower crossing: the first pixel is on the floor.
    EXPECT_LE(first.y, 1);
    EXPECT_NEAR(last.x, 5, 1);
    EXPECT_GT(last.y, first.y + 5);
}

TEST_F(LiquidTest, SurfaceThatMissesTheOutlineHasNoWidth) {
    const Bottle b = MakeBottle(W, H, TW, TH, BottleInside);
    b.SetLevel(500.0f);  // above the mouth: no crossing of the mask's box
    const glm::vec3 own = b.run->Rect().Position();
    Surface s = Measure(b);
    EXPECT_EQ(s.width, 0.0f);
    EXPECT_FLOAT_EQ(s.center.x, own.x);

    b.SetLevel(200.0f);
    b.Tilt(90.0f);  // lying flat: no finite crossing with two edges, nothing may blow up
    s = Measure(b);
    EXPECT_TRUE(std::isfinite(s.width) && std::isfinite(s.center.x));

    // Pixels that do not match their stated size (a skin change half-way) give no surface.
    b.Tilt(0.0f);
    PipeManager::PipePixels.resize(10);
    s = Measure(b);
    EXPECT_EQ(s.width, 0.0f);

    // A fully transparent mask, and a bottle tree with a piece missing.
    const Bottle clear = MakeBottle(W, H, TW, TH, [](int, int) { return false; });
    clear.SetLevel(200.0f);
    EXPECT_EQ(Measure(clear).width, 0.0f);
    Surface broken;
    clear.run->UpdateWaterSurface(Tarnwick::GamePlay::SurfaceFrame{nullptr, nullptr, nullptr}, broken.center,
                                  broken.width);
    EXPECT_EQ(broken.width, 0.0f);
}

TEST_F(LiquidTest, SurfaceNarrowerThanTwoPixelsCountsAsNone) {
    // Full-resolution masks where the run's row is open over 2 or 4 pixels only.
    for (const int open : {2, 4}) {
        SCOPED_TRACE(open);
        const Bottle b = MakeBottle(100.0f, 200.0f, 100, 200,
                                    [open](int x, int y) { return y == 100 && x >= 40 && x < 40 + open; });
        b.SetLevel(100.5f);
        const Surface s = Measure(b);
        if (open == 2)
            EXPECT_EQ(s.width, 0.0f);  // one pixel apart: a speck
        else
            EXPECT_NEAR(s.width, 0.03f, 1e-4f);
    }
}

}  // namespace
}  // namespace LiquidTests

namespace LiquidTests {
namespace {

// The scan as first written: every candidate pixel collected in order along the whole line.
bool LiteralScan(const SurfaceScan& s, glm::ivec2& first, glm::ivec2& last) {
    const float ct = std::cos(s.theta), st = std::sin(s.theta), tt = std::tan(s.theta);
    std::vector<glm::vec2> cross;
    auto keep = [&](float x, float y, float along, float length) {
        if (std::isfinite(along) && along >= 0.0f && along < length) cross.push_back({x, y});
    };
    const float y0 = s.f + s.c / ct + tt * s.e, yW = s.f + s.c / ct + tt * (s.e - s.W);
    keep(0.0f, y0, y0, s.H);
    keep(s.W, yW, yW, s.H);
    if (s.theta != 0.0f) {
        const float xH = s.e + s.c / st + (s.f - s.H) / tt, x0 = s.e + s.c / st + s.f / tt;
        keep(xH, s.H, xH, s.W);
        keep(x0, 0.0f, x0, s.W);
    }
    if (cross.size() < 2) return false;
    std::stable_sort(cross.begin(), cross.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    const int tw = s.texWidth, th = s.texHeight;
    const int i0 = int(cross.front().x / s.W * tw), j0 = int(cross.front().y / s.H * th);
    const int i1 = int(cross.back().x / s.W * tw), j1 = int(cross.back().y / s.H * th);
    const float ex = s.e / s.W * tw, fy = s.f / s.H * th, cy = s.c / s.H * th;
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < tw && y < th && s.pixels[y * tw + x].a > 0.95f;
    };
    std::vector<glm::ivec2> got;
    if (std::abs(j1 - j0) < std::abs(i1 - i0)) {
        for (int i = i0; i < tw; ++i) {
            const float v = fy + cy / ct + tt * (ex - i);
            if (!(v > -1.0f && v < th + 1.0f)) continue;
            const int F = int(v);
            if (F < 0 || F >= th) continue;
            if (F - 1 > 0 && in(i, F - 1)) got.push_back({i, F - 1});
            if (in(i, F)) got.push_back({i, F});
            if (F + 1 < th && in(i, F + 1)) got.push_back({i, F + 1});
        }
    } else {
        for (int j = std::min(j0, j1); j < th; ++j) {
            const float v = ex + cy / st + (fy - j) / tt;
            if (!(v > -1.0f && v < tw + 1.0f)) continue;
            const int X = int(v);
            if (X < 0 || X >= tw) continue;
            if (X - 1 > 0 && in(X - 1, j)) got.push_back({X - 1, j});
            if (in(X, j)) got.push_back({X, j});
            if (X + 1 < tw && in(X + 1, j)) got.push_back({X + 1, j});
        }
    }
    if (got.size() < 2) return false;
    first = got.front();
    last = got.back();
    return true;
}

TEST_F(LiquidTest, ShortenedScanFindsTheSameEndsAsTheWholeLine) {
    // The bottle, and a flask whose neck and body leave gaps along a tilted line.
    auto flask = [](int x, int y) {
        const float dx = x - 27.0f, dy = y - 60.0f;
        return dx * dx + dy * dy < 27.0f * 27.0f || (y >= 60 && x >= 18 && x < 36 && y < 185);
    };
    const std::function<bool(int, int)> shapes[] = {BottleInside, flask};
    int found = 0, compared = 0;
    for (const auto& shape : shapes) {
        std::vector<Engine::Color> pixels(TW * TH, Engine::Colors::Clear);
        for (int y = 0; y < TH; ++y)
            for (int x = 0; x < TW; ++x)
                if (shape(x, y)) pixels[y * TW + x] = Engine::Colors::White;
        for (float deg = -150.0f; deg <= 150.0f; deg += 7.5f)
            for (float c = -40.0f; c <= 400.0f; c += 37.0f)
                for (const glm::vec2 p :
                     {glm::vec2(0.0f, 0.0f), glm::vec2(W, 0.0f), glm::vec2(30.0f, 12.0f)}) {
                    const SurfaceScan scan{deg * 0.017453292f, W, H, p.x, p.y, c, pixels.data(), TW, TH};
                    glm::ivec2 a1, b1, a2, b2;
                    const bool fast = Water::FindSurfacePixels(scan, a1, b1);
                    const bool literal = LiteralScan(scan, a2, b2);
                    ++compared;
                    ASSERT_EQ(fast, literal) << deg << " " << c << " " << p.x;
                    if (!fast) continue;
                    ++found;
                    ASSERT_EQ(a1, a2) << deg << " " << c << " " << p.x;
                    ASSERT_EQ(b1, b2) << deg << " " << c << " " << p.x;
                }
    }
    EXPECT_GT(found, compared / 4);  // the grid really crosses the shapes
}

}  // namespace
}  // namespace LiquidTests
