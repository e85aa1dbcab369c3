#include "engine/window/GraphicsSession.h"

#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/StartupTrace.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {
// Benchmarks draw offscreen at other sizes, and layouts are checked at a phone's shape:
// DROVAK_OFFSCREEN_SIZE=1080x1920 (a headless run lays its screen out for that size too).
WindowOptions WithOffscreenSize(WindowOptions o) {
    if (const char* size = std::getenv("DROVAK_OFFSCREEN_SIZE")) {
        int width = 0, height = 0;
        if (std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0 && width <= 8192 &&
            height <= 8192) {
            o.width = width;
            o.height = height;
        }
    }
    return o;
}
}  // namespace

GraphicsSession::GraphicsSession(GraphicsMode mode, const WindowOptions& options) : mode_(mode) {
    StartupTrace::Mark("graphics session begins");
    const WindowOptions headless = mode == GraphicsMode::Headless ? WithOffscreenSize(options) : options;
    headlessFit_.Fit(headless.width, headless.height);
    headlessFit_.SetSafeAreaInsets(ScreenFit::SimulatedInsets());
    AudioClip::RegisterAssetLoader();
    if (mode != GraphicsMode::Headless) OpenGraphics(options);
    // After the window: SDL's video start-up and its hints are done before the sound card's thread
    // begins, so the two never touch SDL's shared state at once.
    AudioDevice::I().Open(mode != GraphicsMode::Windowed);
}

void GraphicsSession::OpenGraphics(const WindowOptions& options) {
    const bool offscreen = mode_ == GraphicsMode::Offscreen;
    WindowOptions o = offscreen ? WithOffscreenSize(options) : options;
    o.offscreen = offscreen;
    window_ = std::make_unique<Window>();
    if (!window_->Open(o)) {
        Log::Error("Graphics: no window; drawing nothing");
        window_.reset();
        return;
    }
    window_->Fit().SetSafeAreaInsets(ScreenFit::SimulatedInsets());
    StartupTrace::Mark("GL context ready");
    auto device = std::make_unique<GlRenderDevice>();
    if (!device->Ok()) {
        Log::Error("Graphics: shaders did not build; drawing nothing");
        return;
    }
    Renderer::I().UseDevice(std::move(device));
    StartupTrace::Mark("shaders built");
    draws_ = true;
}

GraphicsSession::~GraphicsSession() {
    // The GL device must go while its context still exists.
    Renderer::I().UseDevice(nullptr);
    window_.reset();
    AudioDevice::I().Close();
}

const ScreenFit& GraphicsSession::Fit() const {
    return window_ ? window_->Fit() : headlessFit_;
}

}  // namespace Engine
