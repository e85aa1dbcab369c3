#pragma once
// One offscreen GL ES context for every drawing test of the program (SDL "offscreen" + EGL, no screen).
#include "engine/render/GlRenderDevice.h"
#include "engine/window/Window.h"

#include <memory>

namespace Engine::Testing {

inline GlRenderDevice* SharedGlDevice() {
    static std::unique_ptr<Window> window;
    static std::unique_ptr<GlRenderDevice> device;
    if (!window) {
        window = std::make_unique<Window>();
        WindowOptions options;
        options.offscreen = true;
        options.width = 64;
        options.height = 64;
        if (window->Open(options)) device = std::make_unique<GlRenderDevice>();
    }
    return device && device->Ok() ? device.get() : nullptr;
}

}  // namespace Engine::Testing
