// What a background-sized picture (540 x 960) costs to upload: the CPU mip chain alone, and the whole
// upload on the GL device (premultiply, every level, the driver's copy).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/GlRenderDevice.h"
#include "engine/render/MipChain.h"
#include "engine/window/Window.h"

namespace {

// Fills an RGBA buffer with scattered but repeatable bytes, by multiplying the index and keeping
// bits 24 to 31. Bytes 0, 1 and 2 become 0, 158 and 60, and every run gets the same picture.
std::vector<std::uint8_t> Picture(int width, int height) {
    std::vector<std::uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
    return px;
}

void BM_MipChain540x960(benchmark::State& state) {
    const auto px = Picture(540, 960);
    for (auto _ : state) {
        int w = 540, h = 960;
        std::vector<std::uint8_t> level = px;
        // Goes on until both sides are 1. The loop relies on Halve writing a smaller size into nw
        // and nh; otherwise it would not end.
        while (w > 1 || h > 1) {
            int nw = 0, nh = 0;
            level = Engine::MipChain::Halve(level.data(), w, h, 4, nw, nh);
            w = nw;
            h = nh;
        }
        benchmark::DoNotOptimize(level.data());
    }
}
BENCHMARK(BM_MipChain540x960)->Unit(benchmark::kMillisecond);

void BM_UploadPicture540x960(benchmark::State& state) {
    Engine::Window window;
    Engine::WindowOptions options;
    options.offscreen = true;
    // Nothing is drawn to this window, so a small one is enough; the texture size does not depend
    // on it.
    options.width = 64;
    options.height = 64;
    if (!window.Open(options)) {
        state.SkipWithError("no offscreen GL ES context");
        return;
    }
    auto device = std::make_unique<Engine::GlRenderDevice>();
    const auto px = Picture(540, 960);
    for (auto _ : state) {
        // Creation and destruction are timed together, and at most one such texture exists at a
        // time.
        const Engine::TextureId id = device->CreateTexture(540, 960, px.data(), {});
        device->DestroyTexture(id);
    }
    // The device is released before the window that was opened for it goes out of scope.
    device.reset();
}
BENCHMARK(BM_UploadPicture540x960)->Unit(benchmark::kMillisecond);

}  // namespace
