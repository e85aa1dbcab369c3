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
    batch_.reset();
    device_ = device ? std::move(device) : std::make_unique<NullRenderDevice>();
    batch_ = std::make_unique<QuadBatcher>(*device_);
}

void Renderer::BeginFrame(const ScreenFit& fit, const glm::vec4& clearColor, float timeSeconds) {
    fit_ = fit;
    device_->ResetStats();
    device_->SetWindowSize(fit.Drawable().x, fit.Drawable().y);
    device_->BindRenderTarget(0);
    device_->SetTime(timeSeconds);
    device_->Clear(clearColor);
    const glm::ivec4 v = fit.Viewport();
    device_->SetViewport(v.x, v.y, v.z, v.w);
    device_->SetProjection(ScreenFit::WorldProjection());
}

void Renderer::EndFrame() {
    batch_->Flush();
    if (!screenshotPath_.empty()) {
        WriteScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    lastFrame_ = device_->Stats();
    ++framesEnded_;
}

bool Renderer::WriteScreenshot(const std::string& path) {
    batch_->Flush();
    const glm::ivec4 v = fit_.Viewport();
    const int top = fit_.Drawable().y - v.y - v.w;
    auto pixels = device_->ReadPixels(v.x, top, v.z, v.w);
    // A screenshot is of the screen, so it is opaque whatever the blending left in alpha.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    const bool ok = PngWriter::Write(path, v.z, v.w, pixels);
    if (ok) std::printf("Screenshot written: %s (%dx%d)\n", path.c_str(), v.z, v.w);
    return ok;
}

}  // namespace Engine
