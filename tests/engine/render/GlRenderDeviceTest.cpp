#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "GlTestContext.h"
#include "engine/render/QuadBatcher.h"

namespace Engine {
namespace {

constexpr int kSize = 32;

struct Target {
    GlRenderDevice* device;
    RenderTargetId id;
    explicit Target(GlRenderDevice* d) : device(d), id(d->CreateRenderTarget(kSize, kSize)) {
        device->BindRenderTarget(id);
        // Pixel coordinates, y up, so quads are easy to place.
        device->SetProjection(glm::ortho(0.0f, float(kSize), 0.0f, float(kSize)));
        device->Clear({0, 0, 0, 1});
    }
    // Goes back to target 0 first, so the target being destroyed is no longer the bound one.
    ~Target() {
        device->BindRenderTarget(0);
        device->DestroyRenderTarget(id);
    }
    // Pixel at (x, y) counted from the top-left.
    glm::ivec4 At(int x, int y) {
        auto p = device->ReadPixels(x, y, 1, 1);
        return {p[0], p[1], p[2], p[3]};
    }
};

DrawState Plain() {
    return DrawState{};
}

TEST(GlRenderDevice, DrawsTintedQuadsAndBlendsAlpha) {
    GlRenderDevice* device = Testing::SharedGlDevice();
    ASSERT_NE(device, nullptr) << "no offscreen GL ES context";
    Target t(device);
    QuadBatcher batch(*device);
    batch.AddRect(Plain(), {8, 8}, {24, 24}, {0, 0}, {1, 1}, PackColor({1, 0, 0, 1}));
    batch.AddRect(Plain(), {0, 0}, {16, 32}, {0, 0}, {1, 1}, PackColor({0, 0, 1, 0.5f}));
    batch.Flush();
    EXPECT_EQ(t.At(20, 16), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(t.At(28, 2), glm::ivec4(0, 0, 0, 255));
    // The blue quad was queued second and so lies on top: red keeps half of 255 and blue adds
    // half, both about 127.5, hence the tolerance of 2.
    const glm::ivec4 mixed = t.At(12, 16);  // half blue over red
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
}

TEST(GlRenderDevice, NestedMasksClipToTheirOverlapAndClose) {
    GlRenderDevice* device = Testing::SharedGlDevice();
    ASSERT_NE(device, nullptr);
    Target t(device);
    QuadBatcher batch(*device);
    DrawState open = Plain();
    open.colorWrite = false;
    open.stencil = StencilMode::Open;
    // An earlier mask left its value on the right half; masks inside none write over it.
    open.stencilRef = 9;
    batch.AddRect(open, {16, 0}, {32, 32}, {0, 0}, {1, 1}, ~0u);
    // Outer mask (value 5): left half. Inner mask (value 6): top half, opened inside the outer one.
    open.stencilRef = 5;
    batch.AddRect(open, {0, 0}, {16, 32}, {0, 0}, {1, 1}, ~0u);
    open.stencilParent = 5;
    open.stencilRef = 6;
    batch.AddRect(open, {0, 16}, {32, 32}, {0, 0}, {1, 1}, ~0u);
    DrawState inside = Plain();
    inside.stencil = StencilMode::Test;
    inside.stencilRef = 6;
    batch.AddRect(inside, {0, 0}, {32, 32}, {0, 0}, {1, 1}, PackColor({0, 1, 0, 1}));
    DrawState close = open;
    close.stencil = StencilMode::Close;
    batch.AddRect(close, {0, 16}, {32, 32}, {0, 0}, {1, 1}, ~0u);
    inside.stencilRef = 5;  // back inside the outer mask only
    batch.AddRect(inside, {0, 0}, {32, 8}, {0, 0}, {1, 1}, PackColor({1, 1, 0, 1}));
    batch.Flush();
    EXPECT_EQ(t.At(4, 4), glm::ivec4(0, 255, 0, 255));     // top-left: both masks
    EXPECT_EQ(t.At(20, 4), glm::ivec4(0, 0, 0, 255));      // top-right: outside the outer mask
    EXPECT_EQ(t.At(4, 20), glm::ivec4(0, 0, 0, 255));      // bottom-left: outside the inner mask
    EXPECT_EQ(t.At(4, 28), glm::ivec4(255, 255, 0, 255));  // after closing the inner mask
    EXPECT_EQ(t.At(20, 28), glm::ivec4(0, 0, 0, 255));
}

TEST(GlRenderDevice, MaskShapeComesFromOpaqueTexels) {
    GlRenderDevice* device = Testing::SharedGlDevice();
    ASSERT_NE(device, nullptr);
    // A 2x1 mask picture: left texel opaque, right texel transparent.
    const std::uint8_t pixels[8] = {255, 255, 255, 255, 255, 255, 255, 0};
    TextureOptions o;
    o.mipmaps = false;
    o.linear = false;
    const TextureId mask = device->CreateTexture(2, 1, pixels, o);
    Target t(device);
    QuadBatcher batch(*device);
    DrawState open = Plain();
    open.texture = mask;
    open.colorWrite = false;
    open.stencil = StencilMode::Open;
    open.stencilRef = 1;
    open.alphaClip = 0.5f;
    batch.AddRect(open, {0, 0}, {32, 32}, {0, 0}, {1, 1}, ~0u);
    DrawState inside = Plain();
    inside.stencil = StencilMode::Test;
    inside.stencilRef = 1;
    batch.AddRect(inside, {0, 0}, {32, 32}, {0, 0}, {1, 1}, PackColor({1, 1, 1, 1}));
    batch.Flush();
    EXPECT_EQ(t.At(4, 16).r, 255);
    EXPECT_EQ(t.At(28, 16).r, 0);
    device->DestroyTexture(mask);
}

TEST(GlRenderDevice, MipmappedPicturesStayCleanAtTheirEdges) {
    GlRenderDevice* device = Testing::SharedGlDevice();
    ASSERT_NE(device, nullptr);
    // White opaque centre, transparent black border: sampled small it must not darken (premultiplied).
    std::vector<std::uint8_t> px(64 * 64 * 4, 0);
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x)
            for (int c = 0; c < 4; ++c) px[(y * 64 + x) * 4 + c] = 255;
    const TextureId tex = device->CreateTexture(64, 64, px.data(), {});
    Target t(device);
    // White replaces the black from Target, so any darkening at the picture's edge stands out.
    device->Clear({1, 1, 1, 1});
    QuadBatcher batch(*device);
    DrawState s = Plain();
    s.texture = tex;
    batch.AddRect(s, {0, 0}, {8, 8}, {0, 0}, {1, 1}, ~0u);
    batch.Flush();
    // A sample that is half centre and half border shows the difference: averaged without
    // premultiplying it would be grey 127 at half alpha, and over white 0.5 * 127 + 0.5 * 255 =
    // 191, below the limit of 250. Row 28 runs through the middle of the 8-pixel quad.
    for (int x = 0; x < 8; ++x) EXPECT_GE(t.At(x, 28).r, 250) << x;
    device->DestroyTexture(tex);
}

TEST(GlRenderDevice, PicturesDrawnSmallReadTheirAverage) {
    GlRenderDevice* device = Testing::SharedGlDevice();
    ASSERT_NE(device, nullptr);
    // One-texel black and white stripes: without smaller levels a small copy reads black or white.
    std::vector<std::uint8_t> px(64 * 32 * 4, 255);
    // Even columns turn black and odd ones stay white; alpha is left at 255 throughout.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; x += 2)
            for (int c = 0; c < 3; ++c) px[(y * 64 + x) * 4 + c] = 0;
    const TextureId tex = device->CreateTexture(64, 32, px.data(), {});
    Target t(device);
    QuadBatcher batch(*device);
    DrawState s = Plain();
    s.texture = tex;
    batch.AddRect(s, {0, 0}, {8, 4}, {0, 0}, {1, 1}, ~0u);
    batch.Flush();
    // Each pixel covers 8 columns, four black and four white, so the average is 127.5. The
    // outermost pixels are left out.
    for (int x = 1; x < 7; ++x) EXPECT_NEAR(t.At(x, 30).g, 128, 8) << x;
    device->DestroyTexture(tex);
}

}  // namespace
}  // namespace Engine
