// A gallery-sized UI (400 pictures, nested masks, canvas groups) drawn by the scene renderer: on the
// null device this is the engine's own CPU cost per frame; on the offscreen GL device it adds Mesa's
// software rasterising at 540 x 960.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/window/ScreenFit.h"
#include "engine/window/Window.h"

namespace {

// Makes an opaque white 64 x 64 sprite in memory, so the benchmarks need no asset package. The
// sprite is built from the shared texture pointer.
std::shared_ptr<Engine::Sprite> Square() {
    auto texture = std::make_shared<Engine::Texture>();
    texture->width = texture->height = 64;
    texture->rgba.assign(64 * 64 * 4, 255);
    texture->version = 1;
    return std::make_shared<Engine::Sprite>(texture);
}

// Fills the current scene, which is why both callers call MakeCurrent first: the root is created
// without naming a scene. The result is one root, 20 groups and 400 items, or 421 objects. Each
// group also carries an image for its mask, which makes 420 images.
void BuildScene() {
    // One sprite serves every image, so all the pictures share a single texture.
    auto sprite = Square();
    Engine::Object* root = Engine::Object::Create("Root");
    root->AddComponent<Engine::Canvas>();
    for (int g = 0; g < 20; ++g) {
        Engine::Object* group = Engine::Object::Create("Group", root);
        // Places the groups in two rows of ten. Group 13 is column 3 of row 1, so x is -450 + 300
        // = -150 and y is -800 + 400 = -400.
        group->Rect().SetAnchoredPosition({-450.0f + 100.0f * (g % 10), -800.0f + 400.0f * (g / 10)});
        group->Rect().SetSizeDelta({90, 300});
        group->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.9f);
        auto* maskImage = group->AddComponent<Engine::Image>();
        maskImage->SetSprite(sprite);
        group->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
        for (int i = 0; i < 20; ++i) {
            Engine::Object* o = Engine::Object::Create("Item", group);
            // Items sit 14 units apart, from -140 to 126, and are 12 high, which leaves a gap of 2
            // between neighbours.
            o->Rect().SetAnchoredPosition({0, -140.0f + 14.0f * i});
            o->Rect().SetSizeDelta({80, 12});
            auto* image = o->AddComponent<Engine::Image>();
            image->SetSprite(sprite);
            image->SetColor({1, 0.5f, 0.2f, 1});
        }
    }
}

// Times the walk over the scene and the batching with no GL device behind them. The scene is
// stepped once beforehand and not again in the loop, so the time covers drawing but no updates.
void BM_SceneWalkNullDevice(benchmark::State& state) {
    Engine::Scene scene;
    scene.MakeCurrent();
    BuildScene();
    scene.Step();
    Engine::NullRenderDevice device;
    Engine::QuadBatcher batch(device);
    for (auto _ : state) {
        // Clearing the statistics on every pass makes the counters below describe the last frame
        // alone, not a sum over all iterations.
        device.ResetStats();
        Engine::SceneRenderer(batch).Draw(scene);
    }
    state.counters["drawCalls"] = device.Stats().drawCalls;
    state.counters["quads"] = device.Stats().quads;
}
BENCHMARK(BM_SceneWalkNullDevice)->Unit(benchmark::kMicrosecond);

// Draws the same scene as BM_SceneWalkNullDevice, but on a real GL device, so the gap between the
// two results is mostly device and rasteriser work.
void BM_SceneFrameOffscreenGl(benchmark::State& state) {
    // Window and device are kept between the repeated calls of this function, while the scene and
    // the batcher are built anew each time.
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
    Engine::Scene scene;
    scene.MakeCurrent();
    BuildScene();
    scene.Step();
    Engine::QuadBatcher batch(*device);
    device->SetWindowSize(540, 960);
    // Scene positions run into the hundreds, such as x = -450, so they need the world projection
    // to land inside the view.
    device->SetProjection(Engine::ScreenFit().WorldProjection());
    for (auto _ : state) {
        device->ResetStats();
        device->Clear({0, 0, 0, 1});
        Engine::SceneRenderer(batch).Draw(scene);
        device->ReadPixels(0, 0, 1, 1);  // waits for the rasteriser
    }
    // The statistics were reset at the start of the last pass, so this is the draw call count of
    // one frame.
    state.counters["drawCalls"] = device->Stats().drawCalls;
}
BENCHMARK(BM_SceneFrameOffscreenGl)->Unit(benchmark::kMillisecond);

}  // namespace
