#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "GlTestContext.h"
#include "engine/render/Blitter.h"
#include "engine/render/QuadBatcher.h"

namespace Engine {
namespace {

// A hard black/white edge through the blur passes: it turns into a ramp, and the blur keeps the
// picture's overall brightness (the weights sum to one).
TEST(BlurPass, SoftensAnEdgeAndKeepsBrightness) {
    GlRenderDevice* device = Testing::SharedGlDevice();
    ASSERT_NE(device, nullptr);
    constexpr int kSize = 64;
    const RenderTargetId source = device->CreateRenderTarget(kSize, kSize);
    const RenderTargetId temp = device->CreateRenderTarget(kSize, kSize);
    device->BindRenderTarget(source);
    device->Clear({0, 0, 0, 1});
    device->SetProjection(glm::ortho(0.0f, float(kSize), 0.0f, float(kSize)));
    QuadBatcher batch(*device);
    batch.AddRect(DrawState{}, {32, 0}, {64, 64}, {0, 0}, {1, 1}, 0xffffffffu);
    batch.Flush();

    // The four passes of growing spread, each horizontal then vertical.
    for (int k = 0; k < 4; ++k) {
        std::array<glm::vec4, 4> params{};
        params[0].x = 2.0f * (1.0f + 2.0f * k);
        params[0].y = 0.0f;
        Blitter::Blit(*device, device->RenderTargetTexture(source), temp, ShaderKind::Blur, params);
        params[0].y = 1.0f;
        Blitter::Blit(*device, device->RenderTargetTexture(temp), source, ShaderKind::Blur, params);
    }
    device->BindRenderTarget(source);
    const auto row = device->ReadPixels(0, 32, kSize, 1);
    int previous = -1, total = 0;
    for (int x = 0; x < kSize; ++x) {
        const int v = row[x * 4];
        EXPECT_GE(v, previous - 1) << x;  // rises monotonically across the edge
        previous = v;
        total += v;
    }
    EXPECT_GT(row[28 * 4], 40);   // light has spread left of the edge
    EXPECT_LT(row[36 * 4], 215);  // and dark to the right
    EXPECT_NEAR(total / kSize, 128, 24);
    device->BindRenderTarget(0);
    device->DestroyRenderTarget(temp);
    device->DestroyRenderTarget(source);
}

}  // namespace
}  // namespace Engine
