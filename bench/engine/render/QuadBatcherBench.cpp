// Cost of queueing and flushing a gallery-sized frame of quads, on the null and the GL device.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/GlRenderDevice.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/QuadBatcher.h"
#include "engine/window/Window.h"

namespace {

// Lays the quads out in rows of 40 and flushes once at the end, so one call stands for one frame.
// Both BM_BatchNull and BM_BatchGl time this function.
void QueueFrame(Engine::QuadBatcher& batch, int quads, int textures) {
    Engine::DrawState s;
    for (int i = 0; i < quads; ++i) {
        // Spreads the quads over ids 1 to textures in consecutive runs, so the texture changes
        // only at the end of a run. With 500 quads and 8 textures, quads 0 to 62 get id 1, quad 63
        // gets 504 / 500 + 1 = 2, and quad 499 gets 8.
        s.texture = static_cast<Engine::TextureId>(1 + (i * textures) / quads);
        // Columns start at -5.0 and end at 4.75. The step of 0.25 is wider than the 0.2 quad, so
        // neighbours do not overlap.
        const float x = static_cast<float>(i % 40) * 0.25f - 5.0f;
        const float y = static_cast<float>(i / 40) * 0.25f - 9.0f;
        batch.AddRect(s, {x, y}, {x + 0.2f, y + 0.2f}, {0, 0}, {1, 1}, 0xffffffffu);
    }
    batch.Flush();
}

void BM_BatchNull(benchmark::State& state) {
    Engine::NullRenderDevice device;
    Engine::QuadBatcher batch(device);
    for (auto _ : state) QueueFrame(batch, static_cast<int>(state.range(0)), 8);
    // Counting quads as items makes the report show quads per second, which can be compared
    // between the 500 and 2000 runs.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BatchNull)->Arg(500)->Arg(2000);

void BM_BatchGl(benchmark::State& state) {
    // The benchmark library may call this function several times while it looks for an iteration
    // count. Static storage keeps one window and device for all those calls.
    static std::unique_ptr<Engine::Window> window;
    static std::unique_ptr<Engine::GlRenderDevice> device;
    if (!window) {
        window = std::make_unique<Engine::Window>();
        Engine::WindowOptions o;
        o.offscreen = true;
        // The device is made only after the window has opened. If opening fails, the window
        // pointer stays set and the device stays null, so later calls go straight to the skip
        // below without trying again.
        if (window->Open(o)) device = std::make_unique<Engine::GlRenderDevice>();
    }
    if (!device || !device->Ok()) {
        state.SkipWithError("no offscreen GL ES context");
        return;
    }
    Engine::QuadBatcher batch(*device);
    device->SetWindowSize(540, 960);
    for (auto _ : state) {
        device->Clear({0, 0, 0, 1});
        QueueFrame(batch, static_cast<int>(state.range(0)), 8);
        device->ReadPixels(0, 0, 1, 1);  // wait for the frame, so the timing covers the drawing
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BatchGl)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// One screen-sized picture: what a background costs the software rasteriser, with and without mipmaps.
void BM_FullScreenPicture(benchmark::State& state) {
    // These statics belong to this function alone and are separate from the pair in BM_BatchGl.
    static std::unique_ptr<Engine::Window> window;
    static std::unique_ptr<Engine::GlRenderDevice> device;
    if (!window) {
        window = std::make_unique<Engine::Window>();
        Engine::WindowOptions o;
        o.offscreen = true;
        if (window->Open(o)) device = std::make_unique<Engine::GlRenderDevice>();
    }
    if (!device || !device->Ok()) {
        state.SkipWithError("no offscreen GL ES context");
        return;
    }
    std::vector<std::uint8_t> pixels(64 * 128 * 4, 200);
    Engine::TextureOptions options;
    // Argument 0 runs without mipmaps and argument 1 with them.
    options.mipmaps = state.range(0) != 0;
    const Engine::TextureId texture = device->CreateTexture(64, 128, pixels.data(), options);
    Engine::QuadBatcher batch(*device);
    device->SetWindowSize(540, 960);
    // With an identity projection, the rectangle from -1 to 1 drawn below spans the full width and
    // height of the view.
    device->SetProjection(glm::mat4(1.0f));
    Engine::DrawState s;
    s.texture = texture;
    for (auto _ : state) {
        device->Clear({0, 0, 0, 1});
        batch.AddRect(s, {-1, -1}, {1, 1}, {0, 0}, {1, 1}, 0xffffffffu);
        batch.Flush();
        // Reading one pixel back waits for the drawing to finish, so each pass pays for its own
        // frame.
        device->ReadPixels(0, 0, 1, 1);
    }
    // The device outlives this call, so the texture has to be released here or each call would
    // leave one behind.
    device->DestroyTexture(texture);
}
BENCHMARK(BM_FullScreenPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
