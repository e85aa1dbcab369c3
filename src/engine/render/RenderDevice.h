#pragma once
// RenderDevice: the drawing back end behind the renderer. The GL ES device draws; the null device keeps
// the same bookkeeping without a GPU, so headless runs and tests take every code path above it.
// Colours travel premultiplied by alpha from texture upload to the framebuffer.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine {

using TextureId = std::uint32_t;       // 0 = no texture (the device's white pixel is used)
using RenderTargetId = std::uint32_t;  // 0 = the window's framebuffer

// One corner of a quad as the batcher hands it to the device.
struct QuadVertex {
    glm::vec2 position{0.0f};  // world units
    glm::vec2 uv{0.0f};
    std::uint32_t color = 0xffffffffu;  // straight RGBA, 8 bits each, r in the low byte
    glm::vec4 uv1{0.0f};                // extra channel 1 (local 0..1 coords or a glyph's uv rectangle)
    glm::vec4 uv2{0.0f};                // extra channel 2 (shader data written by mesh steps)
};

// Frames are compared byte for byte, so the vertex must have no padding.
static_assert(sizeof(QuadVertex) == 52, "QuadVertex must stay tightly packed");

enum class TextureFormat : std::uint8_t { Rgba8, Alpha8 };

struct TextureOptions {
    TextureFormat format = TextureFormat::Rgba8;
    bool mipmaps = true;  // for pictures drawn smaller than their pixels
    bool linear = true;
    bool premultiply = true;  // Rgba8 uploads are premultiplied unless they already are
};

// How a draw uses the stencil buffer. Each open mask has a value of its own; a mask inside another
// is opened and closed over its parent's value, so nested masks clip to their overlap, while a mask
// inside none needs no closing (nothing outside masks looks at the stencil).
enum class StencilMode : std::uint8_t {
    Off,    // ignore the stencil
    Test,   // draw where stencil == ref
    Open,   // where stencil == parent (anywhere when parent is 0), write ref (a mask opening)
    Close,  // where stencil == ref, write parent back (a nested mask closing)
};

enum class ShaderKind : std::uint8_t { Sprite, LiquidSurface, TextOutline, Blur, Count };

// Everything that must match for two quads to go into one draw call.
struct DrawState {
    TextureId texture = 0;
    ShaderKind shader = ShaderKind::Sprite;
    std::array<glm::vec4, 4> params{};  // the material's named floats, packed per shader
    StencilMode stencil = StencilMode::Off;
    std::uint8_t stencilRef = 0;
    std::uint8_t stencilParent = 0;
    bool colorWrite = true;
    float alphaClip = 0.0f;  // fragments below this alpha are dropped (mask shapes)

    bool operator==(const DrawState&) const = default;
};

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    int stateChanges = 0;
    // Window pixels the quads cover (stencil-only ones included), inside the viewport: what the
    // rasteriser fills, near enough.
    double pixels = 0.0;
};

class RenderDevice {
  public:
    virtual ~RenderDevice();

    // True for the device that draws nothing (headless runs, tests without a GPU).
    virtual bool IsNull() const = 0;
    // A short description for the log ("OpenGL ES 3.2 Mesa ... llvmpipe").
    virtual std::string Describe() const = 0;

    // Upload a picture; pixels may be null for an empty texture. Returns 0 on failure.
    virtual TextureId CreateTexture(int width, int height, const std::uint8_t* pixels,
                                    const TextureOptions& options) = 0;
    // Replace a region (glyph atlas growth); pixels in the texture's own format, not premultiplied.
    virtual void UpdateTexture(TextureId id, int x, int y, int width, int height,
                               const std::uint8_t* pixels) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    virtual glm::ivec2 TextureSize(TextureId id) const = 0;

    // An offscreen colour + stencil target; its colour is also a texture.
    virtual RenderTargetId CreateRenderTarget(int width, int height) = 0;
    virtual void DestroyRenderTarget(RenderTargetId id) = 0;
    virtual TextureId RenderTargetTexture(RenderTargetId id) const = 0;
    virtual glm::ivec2 RenderTargetSize(RenderTargetId id) const = 0;

    // Select where draws go (0 = window, sized by SetWindowSize) and reset the viewport to all of it.
    virtual void BindRenderTarget(RenderTargetId id) = 0;
    virtual void SetWindowSize(int width, int height) = 0;
    virtual void SetViewport(int x, int y, int width, int height) = 0;
    // Later draws and clears touch only this rectangle of the bound target (GL's bottom-left origin);
    // an empty rectangle (width 0) lifts the limit.
    virtual void SetScissor(int x, int y, int width, int height) = 0;
    // The whole of a render target's colour onto the window, pixel for pixel (both the same size).
    virtual void CopyToWindow(RenderTargetId source) = 0;
    // Counts changes of a texture's pixels that keep its id (a glyph page filling, a render target
    // drawn into), so a frame that draws the same quads with it can tell it looks different.
    virtual std::uint64_t ContentVersion(TextureId id) const = 0;
    // Clear colour (straight RGBA) and stencil of the whole bound target (inside the scissor).
    virtual void Clear(const glm::vec4& color) = 0;
    virtual void ClearStencil() = 0;
    // Seconds for animated shaders (the liquid surface wave).
    virtual void SetTime(float seconds) = 0;
    virtual void SetProjection(const glm::mat4& projection) = 0;

    // Draw quads (4 vertices each, corners in order top-left, top-right, bottom-right, bottom-left).
    virtual void DrawQuads(const DrawState& state, const QuadVertex* vertices, int quadCount) = 0;

    // Waits until everything drawn so far is done (to time a frame's drawing within the frame).
    virtual void Finish() {}

    // Pixels of the bound target, top row first, straight (not premultiplied) RGBA.
    virtual std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height) = 0;

    const FrameStats& Stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

  protected:
    FrameStats stats_;
};

// Straight RGBA floats to the packed vertex colour.
std::uint32_t PackColor(const glm::vec4& color);

}  // namespace Engine
