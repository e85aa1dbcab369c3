#pragma once
// Renderer: the process's drawing front. It owns the device (GL ES, or the null device until a window
// or offscreen context gives it a real one) and the quad batcher, frames the reference screen into the
// window, and takes screenshots of a frame before it is presented.
#include <memory>
#include <string>

#include "engine/render/QuadBatcher.h"
#include "engine/window/ScreenFit.h"

namespace Engine {

class Renderer {
  public:
    static Renderer& I();

    // Swap the device (a new GL context, or back to the null device with nullptr).
    void UseDevice(std::unique_ptr<RenderDevice> device);
    RenderDevice& Device() { return *device_; }
    QuadBatcher& Batch() { return *batch_; }
    bool IsNull() const { return device_->IsNull(); }

    // Start a frame on the window: clear all of it (bars included), then aim at the reference screen.
    void BeginFrame(const ScreenFit& fit, const glm::vec4& clearColor, float timeSeconds);
    // Flush; write a requested screenshot; keep the frame's statistics.
    void EndFrame();
    // Write a PNG of the reference-screen area of the next finished frame (or of a render target).
    void RequestScreenshot(const std::string& path) { screenshotPath_ = path; }
    bool ScreenshotPending() const { return !screenshotPath_.empty(); }
    // Read the reference-screen area of the bound window frame and write it now.
    bool WriteScreenshot(const std::string& path);
    // Statistics of the last finished frame.
    const FrameStats& LastFrame() const { return lastFrame_; }
    // Frames finished so far: a texture replaced in frame N may still be drawn until N has ended.
    std::uint64_t FramesEnded() const { return framesEnded_; }
    const ScreenFit& Fit() const { return fit_; }

  private:
    Renderer();
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<QuadBatcher> batch_;
    ScreenFit fit_;
    std::string screenshotPath_;
    FrameStats lastFrame_;
    std::uint64_t framesEnded_ = 0;
};

}  // namespace Engine
