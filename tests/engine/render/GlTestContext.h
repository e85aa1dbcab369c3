#pragma once
// One offscreen GL ES context for every drawing test of the program (SDL "offscreen" + EGL, no screen).
// Other tests may open windows of their own, so the shared context is made current on every use and
// before the device goes at exit.
#include <memory>

#include "engine/render/GlRenderDevice.h"
#include "engine/window/Window.h"

namespace Engine::Testing {

struct SharedGl {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderDevice> device;
    ~SharedGl() {
        if (window) window->MakeCurrent();
        device.reset();
        window.reset();
    }
};

inline GlRenderDevice* SharedGlDevice() {
    static SharedGl gl;
    if (!gl.window) {
        gl.window = std::make_unique<Window>();
        WindowOptions options;
        options.offscreen = true;
        options.width = 64;
        options.height = 64;
        if (gl.window->Open(options)) gl.device = std::make_unique<GlRenderDevice>();
    }
    gl.window->MakeCurrent();
    return gl.device && gl.device->Ok() ? gl.device.get() : nullptr;
}

}  // namespace Engine::Testing
