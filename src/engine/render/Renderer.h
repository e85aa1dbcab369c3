#pragma once
// Renderer: the process's drawing front. It owns the device (GL ES, or the null device until a window
// or offscreen context gives it a real one) and the quad batcher, frames the reference screen into the
// window, and takes screenshots of a frame before it is presented.
#include <memory>
#include <string>

#include "engine/render/DirtyRegion.h"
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
    // Where DrawRecorded draws: the window itself, when its back buffer still holds the last frame, or
    // the canvas, a render target the size of the window that keeps the last frame, copied onto the
    // window after each frame.
    enum class FrameTarget { Window, Canvas };
    // A whole recorded frame, or with `rects` only what lies inside them (batches whose `boxes` miss a
    // rectangle are skipped there), with a requested screenshot taken on the way. False when the
    // device has no canvas to give (nothing was drawn).
    // Makes the canvas for a window of `fit`'s size and copies it once, so the first copy's set-up cost
    // is paid here; the next frame drawn into the canvas must be drawn whole. False without a canvas.
    bool PrepareCanvas(const ScreenFit& fit);
    bool DrawRecorded(const QuadBatcher::Recording& frame, const DirtyRegion::Frame& boxes,
                      const std::vector<DirtyRegion::Box>* rects, FrameTarget target, const ScreenFit& fit,
                      const glm::vec4& clearColor, float timeSeconds);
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
    RenderTargetId canvas_ = 0;
    glm::ivec2 canvasSize_{0};
    std::string screenshotPath_;
    FrameStats lastFrame_;
    std::uint64_t framesEnded_ = 0;
};

}  // namespace Engine
