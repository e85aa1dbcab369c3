#pragma once
// GraphicsSession: brings up what a run draws and plays with. A windowed run gets the SDL window and
// sound; an offscreen run (screenshots without a screen) gets a hidden EGL context and silence; a
// headless run keeps the null renderer and silence. The renderer falls back to the null device, with
// a log line, when no GL ES 3.0 context can be made, so a run never fails for want of a GPU.
#include <memory>

#include "engine/window/Window.h"

namespace Engine {

enum class GraphicsMode { Headless, Offscreen, Windowed };

class GraphicsSession {
  public:
    explicit GraphicsSession(GraphicsMode mode, const WindowOptions& options = {});
    ~GraphicsSession();
    GraphicsSession(const GraphicsSession&) = delete;
    GraphicsSession& operator=(const GraphicsSession&) = delete;

    GraphicsMode Mode() const { return mode_; }
    // True when frames are really drawn (a GL device is in the renderer).
    bool Draws() const { return draws_; }
    // A window or offscreen context was asked for and could not be made (no display, no GL ES 3.0):
    // a windowed run should then end with a message rather than play on unseen.
    bool Failed() const { return mode_ != GraphicsMode::Headless && !draws_; }
    // The window (offscreen or not); null for a headless run.
    Window* GetWindow() { return window_.get(); }
    const Window* GetWindow() const { return window_.get(); }
    // The screen's fit in the window, or in the default 540 x 960 (DROVAK_OFFSCREEN_SIZE) when headless.
    const ScreenFit& Fit() const;

  private:
    void OpenGraphics(const WindowOptions& options);

    GraphicsMode mode_;
    bool draws_ = false;
    std::unique_ptr<Window> window_;
    ScreenFit headlessFit_;
};

}  // namespace Engine
