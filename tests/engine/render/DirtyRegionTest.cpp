#include <gtest/gtest.h>

#include "engine/render/DirtyRegion.h"
#include "engine/render/NullRenderDevice.h"

namespace Engine {
namespace {

using Box = DirtyRegion::Box;

// A 100 x 100 window drawn with no projection: positions are clip coordinates, so x = -1 is pixel 0
// and x = 1 pixel 100.
constexpr glm::ivec2 kWindow{100, 100};

struct Recorder {
    NullRenderDevice device;
    QuadBatcher batch{device};
    QuadBatcher::Recording recording;
    Recorder() { batch.BeginRecording(recording); }
    // A square from pixel (x, y) of side `size`.
    void Square(const DrawState& state, float x, float y, float size, std::uint32_t color = ~0u) {
        const auto clip = [](float pixels) { return pixels / 50.0f - 1.0f; };
        batch.AddRect(state, {clip(x), clip(y)}, {clip(x + size), clip(y + size)}, {0, 0}, {1, 1}, color);
    }
    DirtyRegion::Frame Finish(float time = 0.0f) {
        batch.EndRecording();
        DirtyRegion::Frame frame;
        DirtyRegion::Describe(recording, device, glm::mat4(1.0f), {0, 0, kWindow.x, kWindow.y}, kWindow, time,
                              frame);
        return frame;
    }
};

std::vector<Box> Between(const DirtyRegion::Frame& a, const DirtyRegion::Frame& b) {
    std::vector<Box> rects;
    EXPECT_TRUE(DirtyRegion::Between(a, b, kWindow, rects));
    return rects;
}

bool Covers(const std::vector<Box>& rects, const Box& box) {
    for (const Box& r : rects)
        if (r.x0 <= box.x0 && r.y0 <= box.y0 && r.x1 >= box.x1 && r.y1 >= box.y1) return true;
    return false;
}

TEST(DirtyRegion, OnlyWhatChangedIsRedrawn) {
    DrawState plain, other;
    other.texture = 3;
    // A background, then a row of squares; the third square moves, and a new one is drawn after it.
    Recorder before, after;
    for (Recorder* r : {&before, &after}) r->Square(plain, 0, 0, 100, 0xff202020u);
    for (int i = 0; i < 5; ++i) {
        before.Square(other, 10.0f + 15.0f * i, 10, 10);
        after.Square(other, 10.0f + 15.0f * i, i == 2 ? 30.0f : 10.0f, 10);
        if (i == 2) after.Square(plain, 80, 80, 5);
    }
    const DirtyRegion::Frame a = before.Finish(), b = after.Finish();
    EXPECT_TRUE(Between(a, a).empty()) << "the same frame again changes nothing";

    const std::vector<Box> rects = Between(a, b);
    ASSERT_FALSE(rects.empty());
    EXPECT_TRUE(Covers(rects, {40, 10, 50, 20})) << "where the square was";
    EXPECT_TRUE(Covers(rects, {40, 30, 50, 40})) << "where it is now";
    EXPECT_TRUE(Covers(rects, {80, 80, 85, 85})) << "the new square";
    long long area = 0;
    for (const Box& r : rects) area += r.Area();
    EXPECT_LT(area, 1500) << "neither the background nor the squares that stayed";
}

TEST(DirtyRegion, AQuadInsideAMaskCountsOnlyWithinIt) {
    // A wide band of liquid inside a bottle-sized mask: when the band changes, only the mask's box is
    // redrawn, not the band's.
    DrawState open, inside, nestedOpen, nestedInside;
    open.stencil = StencilMode::Open;
    open.stencilRef = 3;
    open.colorWrite = false;
    inside.stencil = StencilMode::Test;
    inside.stencilRef = 3;
    nestedOpen = open;
    nestedOpen.stencilParent = 3;
    nestedOpen.stencilRef = 4;
    nestedInside = inside;
    nestedInside.stencilRef = 4;
    const auto frame = [&](std::uint32_t bandColor, std::uint32_t nestedColor) {
        Recorder r;
        r.Square(open, 40, 40, 20);
        r.batch.AddRect(inside, {-1.0f, -0.1f}, {1.0f, 0.1f}, {0, 0}, {1, 1}, bandColor);
        r.Square(nestedOpen, 10, 10, 80);  // wider than its parent, but opened inside it
        r.batch.AddRect(nestedInside, {-1.0f, -1.0f}, {1.0f, 1.0f}, {0, 0}, {1, 1}, nestedColor);
        return r.Finish();
    };
    for (const auto& [before, after] :
         {std::pair{frame(1, 5), frame(2, 5)}, std::pair{frame(1, 5), frame(1, 6)}}) {
        const std::vector<Box> rects = Between(before, after);
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_GE(rects[0].x0, 36);
        EXPECT_LE(rects[0].x1, 64);
    }
}

TEST(DirtyRegion, AWavingSurfaceIsRedrawnEveryFrame) {
    DrawState calm, waving;
    calm.shader = waving.shader = ShaderKind::LiquidSurface;
    waving.params[0].x = 0.5f;
    const auto frame = [](const DrawState& state, float time) {
        Recorder r;
        r.Square(state, 20, 20, 10);
        return r.Finish(time);
    };
    EXPECT_TRUE(Between(frame(calm, 1.0f), frame(calm, 2.0f)).empty());
    EXPECT_EQ(Between(frame(waving, 1.0f), frame(waving, 2.0f)).size(), 1u);
}

TEST(DirtyRegion, BigChangesRedrawEverything) {
    DrawState plain;
    // Most of the window changes: one whole redraw is cheaper than rectangles.
    Recorder small, big;
    small.Square(plain, 10, 10, 10);
    big.Square(plain, 0, 0, 90);
    std::vector<Box> rects;
    EXPECT_FALSE(DirtyRegion::Between(small.Finish(), big.Finish(), kWindow, rects));

    // Many scattered changes end up in at most a few rectangles.
    Recorder before, after;
    for (int i = 0; i < 10; ++i) {
        before.Square(plain, 5.0f + 9.0f * i, 5.0f + 9.0f * i, 3);
        after.Square(plain, 5.0f + 9.0f * i, 6.0f + 9.0f * i, 3);
    }
    EXPECT_LE(Between(before.Finish(), after.Finish()).size(),
              static_cast<std::size_t>(DirtyRegion::kMaxRects));
}

}  // namespace
}  // namespace Engine
