#pragma once
// NullRenderDevice: a device that draws nothing but keeps textures, targets and frame statistics, so
// headless runs, scenario tests and benchmarks of the scene walk work without a GPU or a window.
// Read-back gives the last clear colour, which is what an empty frame would show.
#include <unordered_map>

#include "engine/render/RenderDevice.h"

namespace Engine {

class NullRenderDevice final : public RenderDevice {
  public:
    bool IsNull() const override { return true; }
    std::string Describe() const override { return "null renderer"; }
    TextureId CreateTexture(int width, int height, const std::uint8_t* pixels,
                            const TextureOptions& options) override;
    void UpdateTexture(TextureId, int, int, int, int, const std::uint8_t*) override {}
    void DestroyTexture(TextureId id) override { textures_.erase(id); }
    glm::ivec2 TextureSize(TextureId id) const override;
    RenderTargetId CreateRenderTarget(int width, int height) override;
    void DestroyRenderTarget(RenderTargetId id) override;
    TextureId RenderTargetTexture(RenderTargetId id) const override;
    glm::ivec2 RenderTargetSize(RenderTargetId id) const override;
    void BindRenderTarget(RenderTargetId id) override { bound_ = targets_.count(id) ? id : 0; }
    void SetWindowSize(int width, int height) override { window_ = {width, height}; }
    void SetViewport(int, int, int, int) override {}
    void SetScissor(int, int, int, int) override {}
    void CopyToWindow(RenderTargetId) override {}
    std::uint64_t ContentVersion(TextureId) const override { return 0; }
    void Clear(const glm::vec4& color) override { clear_ = color; }
    void ClearStencil() override {}
    void SetTime(float) override {}
    void SetProjection(const glm::mat4&) override {}
    void DrawQuads(const DrawState& state, const QuadVertex* vertices, int quadCount) override;
    std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height) override;

    // Textures alive now (tests check that nothing leaks).
    size_t TextureCount() const { return textures_.size(); }

  private:
    struct Target {
        TextureId color = 0;
        glm::ivec2 size{0};
    };
    std::unordered_map<TextureId, glm::ivec2> textures_;
    std::unordered_map<RenderTargetId, Target> targets_;
    TextureId nextTexture_ = 1;
    RenderTargetId nextTarget_ = 1;
    RenderTargetId bound_ = 0;
    glm::ivec2 window_{1, 1};
    glm::vec4 clear_{0.0f};
};

}  // namespace Engine
