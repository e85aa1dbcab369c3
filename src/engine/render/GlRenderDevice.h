#pragma once
// GlRenderDevice: the OpenGL ES 3.0 back end. It needs a current context (the window's, or the
// offscreen one that SDL's "offscreen" driver makes through EGL) before it is created.
#include <epoxy/gl.h>

#include <unordered_map>

#include "engine/render/RenderDevice.h"

namespace Engine {

class GlRenderDevice final : public RenderDevice {
  public:
    GlRenderDevice();
    ~GlRenderDevice() override;
    // The object holds raw GL names, and a copy would hold the same ones, leaving two devices
    // answerable for one set of GL objects.
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    // False when a shader failed to compile; the device must not be used then.
    bool Ok() const { return ok_; }

    bool IsNull() const override { return false; }
    std::string Describe() const override;
    TextureId CreateTexture(int width, int height, const std::uint8_t* pixels,
                            const TextureOptions& options) override;
    void UpdateTexture(TextureId id, int x, int y, int width, int height,
                       const std::uint8_t* pixels) override;
    void DestroyTexture(TextureId id) override;
    glm::ivec2 TextureSize(TextureId id) const override;
    RenderTargetId CreateRenderTarget(int width, int height) override;
    void DestroyRenderTarget(RenderTargetId id) override;
    TextureId RenderTargetTexture(RenderTargetId id) const override;
    glm::ivec2 RenderTargetSize(RenderTargetId id) const override;
    void BindRenderTarget(RenderTargetId id) override;
    void SetWindowSize(int width, int height) override;
    void SetViewport(int x, int y, int width, int height) override;
    void SetScissor(int x, int y, int width, int height) override;
    void CopyToWindow(RenderTargetId source) override;
    std::uint64_t ContentVersion(TextureId id) const override;
    void Clear(const glm::vec4& color) override;
    void ClearStencil() override;
    void SetTime(float seconds) override { time_ = seconds; }
    void SetProjection(const glm::mat4& projection) override { projection_ = projection; }
    void DrawQuads(const DrawState& state, const QuadVertex* vertices, int quadCount) override;
    std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height) override;
    void Finish() override { glFinish(); }

  private:
    struct Texture {
        GLuint name = 0;
        int width = 0, height = 0;
        TextureFormat format = TextureFormat::Rgba8;
        bool mipmaps = false;
        std::uint64_t contentVersion = 0;
    };
    // framebuffer and stencil are GL names, whereas color is an id in this device's own numbering,
    // the kind RenderTargetTexture returns.
    struct Target {
        GLuint framebuffer = 0, stencil = 0;
        TextureId color = 0;
        int width = 0, height = 0;
    };
    struct Program {
        GLuint name = 0;
        // GL gives -1 as the location of a uniform the program lacks and ignores writes to it, so
        // a shader need not use every one of these.
        GLint projection = -1, texture = -1, params = -1, time = -1, alphaClip = -1;
    };

    bool BuildPrograms();
    void ApplyStencil(const DrawState& state);
    void CountPixels(const QuadVertex* vertices, int quadCount);
    // Whether every quad shows its picture at one texel a pixel or fewer (drawn 1:1 or enlarged).
    bool AtMostOneTexelAPixel(const QuadVertex* vertices, int quadCount, const Texture& texture) const;

    bool ok_ = false;
    // WebGL 2 has no texture swizzle: coverage textures go up as luminance + alpha there instead.
    bool swizzle_ = true;
    std::array<Program, static_cast<int>(ShaderKind::Count)> programs_{};
    std::unordered_map<TextureId, Texture> textures_;
    std::unordered_map<RenderTargetId, Target> targets_;
    TextureId nextTexture_ = 1;
    RenderTargetId nextTarget_ = 1;
    TextureId white_ = 0;
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int bufferQuads_ = 0;
    int windowWidth_ = 1, windowHeight_ = 1;
    RenderTargetId bound_ = 0;
    bool scissor_ = false;
    glm::ivec4 scissorRect_{0};
    glm::mat4 projection_{1.0f};
    glm::ivec4 viewport_{0, 0, 1, 1};
    float time_ = 0.0f;
    // Cached GL state, so repeated draws skip redundant calls.
    int currentProgram_ = -1;
    GLuint currentTexture_ = 0;
    GLuint currentSampler_ = 0;
    // Linear filtering without mip levels, for pictures that are not drawn smaller.
    GLuint plainSampler_ = 0;
    StencilMode currentStencil_ = StencilMode::Off;
    int currentRef_ = -1;
    int currentParent_ = -1;
    int currentColorWrite_ = -1;
};

}  // namespace Engine
