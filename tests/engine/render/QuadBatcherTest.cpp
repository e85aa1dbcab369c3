/*
 * Uses a device that needs no GL context to count what the batcher submits. Quads added with equal
 * draw states share a draw call until the state changes or the batch is flushed, and the device's
 * statistics add up across flushes. The last test checks the device's own render targets and pixel
 * reads.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/QuadBatcher.h"

namespace Engine {
namespace {

TEST(QuadBatcher, JoinsRunsOfOneStateAndKeepsOrder) {
    NullRenderDevice device;
    QuadBatcher batch(device);
    DrawState a, b;
    b.texture = 7;
    DrawState masked = a;
    masked.stencil = StencilMode::Test;
    masked.stencilRef = 1;
    // a a b b a masked: four runs, because quads are never reordered past each other.
    for (const DrawState* s : {&a, &a, &b, &b, &a, &masked})
        batch.AddRect(*s, {0, 0}, {1, 1}, {0, 0}, {1, 1}, ~0u);
    batch.Flush();
    EXPECT_EQ(device.Stats().drawCalls, 4);
    EXPECT_EQ(device.Stats().quads, 6);
    // The first flush emptied the batch, so this one must add no draw call.
    batch.Flush();
    EXPECT_EQ(device.Stats().drawCalls, 4);
}

TEST(QuadBatcher, MaterialParametersSplitBatches) {
    NullRenderDevice device;
    QuadBatcher batch(device);
    DrawState calm;
    calm.shader = ShaderKind::LiquidSurface;
    DrawState waving = calm;
    // Shader and texture still match, so this value alone must split the run: two calm quads, then
    // one waving, make 2 calls.
    waving.params[0].x = 0.5f;
    batch.AddRect(calm, {0, 0}, {1, 1}, {0, 0}, {1, 1}, ~0u);
    batch.AddRect(calm, {0, 0}, {1, 1}, {0, 0}, {1, 1}, ~0u);
    batch.AddRect(waving, {0, 0}, {1, 1}, {0, 0}, {1, 1}, ~0u);
    batch.Flush();
    EXPECT_EQ(device.Stats().drawCalls, 2);
}

TEST(NullRenderDevice, KeepsTargetsAndReadsTheClearColour) {
    NullRenderDevice device;
    const RenderTargetId rt = device.CreateRenderTarget(4, 2);
    ASSERT_NE(rt, 0u);
    EXPECT_EQ(device.RenderTargetSize(rt), glm::ivec2(4, 2));
    device.BindRenderTarget(rt);
    device.Clear({1, 0, 0, 1});
    const auto px = device.ReadPixels(0, 0, 4, 2);
    // 4 x 2 pixels at 4 bytes each.
    ASSERT_EQ(px.size(), 32u);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    device.DestroyRenderTarget(rt);
    EXPECT_EQ(device.TextureCount(), 0u);
    // A target with no width is refused with id 0.
    EXPECT_EQ(device.CreateRenderTarget(0, 5), 0u);
}

}  // namespace
}  // namespace Engine
