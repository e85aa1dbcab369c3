/*
 * Runs a frame on the current device by one of two paths. BeginFrame and EndFrame bracket quads
 * queued live in the batcher, while DrawRecorded draws an already batched frame, whole or only
 * inside changed rectangles. Both reset the statistics first, and at the end serve a pending
 * screenshot, store the statistics and count the frame. The canvas keeps its pixels between
 * recorded frames, so it is rebuilt when the window size changes and dropped with its device.
 */
#include "engine/render/Renderer.h"

#include <cstdio>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/PngWriter.h"

namespace Engine {

Renderer& Renderer::I() {
    static Renderer renderer;
    return renderer;
}

Renderer::Renderer() {
    UseDevice(nullptr);
}

void Renderer::UseDevice(std::unique_ptr<RenderDevice> device) {
    // The batcher holds a reference to the device, so it goes first; the canvas id means something
    // only to the old device, which must free it before being replaced.
    batch_.reset();
    if (device_ && canvas_) device_->DestroyRenderTarget(canvas_);
    canvas_ = 0;
    canvasSize_ = {0, 0};
    device_ = device ? std::move(device) : std::make_unique<NullRenderDevice>();
    batch_ = std::make_unique<QuadBatcher>(*device_);
}

void Renderer::BeginFrame(const ScreenFit& fit, const glm::vec4& clearColor, float timeSeconds) {
    fit_ = fit;
    device_->ResetStats();
    // The size is set before binding, because binding the window resets the viewport to all of it.
    device_->SetWindowSize(fit.Drawable().x, fit.Drawable().y);
    device_->BindRenderTarget(0);
    device_->SetTime(timeSeconds);
    device_->Clear(clearColor);
    const glm::ivec4 v = fit.Viewport();
    device_->SetViewport(v.x, v.y, v.z, v.w);
    device_->SetProjection(fit.WorldProjection());
}

void Renderer::EndFrame() {
    // Queued quads must reach the device before the screenshot reads pixels and the statistics are
    // copied.
    batch_->Flush();
    if (!screenshotPath_.empty()) {
        WriteScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    lastFrame_ = device_->Stats();
    ++framesEnded_;
}

bool Renderer::DrawRecorded(const QuadBatcher::Recording& frame, const DirtyRegion::Frame& boxes,
                            const std::vector<DirtyRegion::Box>* rects, FrameTarget target,
                            const ScreenFit& fit, const glm::vec4& clearColor, float timeSeconds) {
    const glm::ivec2 size = fit.Drawable();
    RenderTargetId into = 0;
    if (target == FrameTarget::Canvas) {
        if (!canvas_ || canvasSize_ != size) {
            if (canvas_) device_->DestroyRenderTarget(canvas_);
            canvas_ = device_->CreateRenderTarget(size.x, size.y);
            canvasSize_ = size;
            rects = nullptr;  // a new canvas holds nothing yet
        }
        // A failed creation leaves the id at 0, so the next call tries again.
        if (!canvas_) return false;
        into = canvas_;
    }
    fit_ = fit;
    device_->ResetStats();
    device_->SetWindowSize(size.x, size.y);
    device_->BindRenderTarget(into);
    device_->SetTime(timeSeconds);
    const glm::ivec4 v = fit.Viewport();
    if (!rects) {
        device_->Clear(clearColor);
        device_->SetViewport(v.x, v.y, v.z, v.w);
        device_->SetProjection(fit.WorldProjection());
        batch_->Replay(frame);
    } else {
        for (const DirtyRegion::Box& r : *rects) {
            // The scissor limits the clear as well as the draws, so pixels outside this rectangle
            // keep the last frame.
            device_->SetScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
            device_->Clear(clearColor);
            device_->SetViewport(v.x, v.y, v.z, v.w);
            device_->SetProjection(fit.WorldProjection());
            for (std::size_t b = 0; b < frame.size(); ++b) {
                // A batch without a box of its own is drawn in every rectangle rather than
                // skipped.
                if (b < boxes.batches.size() && !boxes.batches[b].Intersects(r)) continue;
                device_->DrawQuads(frame[b].state, frame[b].vertices.data(),
                                   static_cast<int>(frame[b].vertices.size() / 4));
            }
        }
        // Lifts the limit, which would otherwise clip later draws and clears.
        device_->SetScissor(0, 0, 0, 0);
    }
    // Read while the drawn target is still bound. The request is cleared even if writing fails, so
    // it is not retried.
    if (!screenshotPath_.empty()) {
        WriteScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    lastFrame_ = device_->Stats();
    ++framesEnded_;
    if (into) device_->CopyToWindow(canvas_);
    return true;
}

// A later DrawRecorded finds the size matching and keeps its rectangles, so the caller must pass
// null for the first frame.
bool Renderer::PrepareCanvas(const ScreenFit& fit) {
    const glm::ivec2 size = fit.Drawable();
    if (!canvas_ || canvasSize_ != size) {
        if (canvas_) device_->DestroyRenderTarget(canvas_);
        canvas_ = device_->CreateRenderTarget(size.x, size.y);
        canvasSize_ = size;
    }
    if (!canvas_) return false;
    // The software rasteriser builds its copying program on the first copy: better now than in a
    // frame that moves. The copy puts the canvas's unset pixels on the window, which the next frame
    // then draws whole.
    device_->SetWindowSize(size.x, size.y);
    device_->CopyToWindow(canvas_);
    return true;
}

bool Renderer::WriteScreenshot(const std::string& path) {
    batch_->Flush();
    const glm::ivec4 v = fit_.Viewport();
    // Measures the viewport's offset from the opposite edge: a drawable 1080 high with y = 100 and
    // height 900 gives 80.
    const int top = fit_.Drawable().y - v.y - v.w;
    auto pixels = device_->ReadPixels(v.x, top, v.z, v.w);
    // A screenshot is of the screen, so it is opaque whatever the blending left in alpha.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    const bool ok = PngWriter::Write(path, v.z, v.w, pixels);
    if (ok) std::printf("Screenshot written: %s (%dx%d)\n", path.c_str(), v.z, v.w);
    return ok;
}

}  // namespace Engine
