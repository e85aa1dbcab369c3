/*
 * Draws batches of textured quads with OpenGL and owns the programs, textures and render targets
 * they use. The constructor fixes the vertex layout, index pattern and blending, so a draw only
 * sets uniforms, binds a texture and uploads vertices. Target, viewport, scissor, projection and
 * time are kept between calls and apply to whichever draws follow. Much GL state is mirrored in
 * members to skip repeated calls, so code that changes that state must update its mirror too.
 * Colours are premultiplied by alpha from upload through blending, and ReadPixels divides the
 * alpha out again.
 */
#include "engine/render/GlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "engine/render/MipChain.h"
#include "engine/render/ShaderLibrary.h"

namespace Engine {
namespace {

// Returns 0 on failure, after printing the log and deleting the shader object, so a caller has
// nothing to release in that case.
GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "Shader compile failed: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

std::vector<std::uint8_t> Premultiplied(const std::uint8_t* pixels, int count) {
    std::vector<std::uint8_t> out(pixels, pixels + static_cast<size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        std::uint8_t* p = &out[static_cast<size_t>(i) * 4];
        const unsigned a = p[3];
        // Adding 127 before dividing rounds to the nearest value: colour 3 at alpha 128 gives (384
        // + 127) / 255 = 2, where plain division would give 1.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * a + 127) / 255);
    }
    return out;
}

}  // namespace

GlRenderDevice::GlRenderDevice() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A missing version string counts as having swizzle. The choice holds for the device's
    // lifetime, because CreateTexture and UpdateTexture must agree on how coverage is stored.
    swizzle_ = !(version && std::strstr(version, "WebGL"));
    ok_ = BuildPrograms();
    glGenVertexArrays(1, &vao_);
    // The vertex array records the index buffer binding and the attribute layout, so it has to be
    // bound before either is set. DrawQuads then gets both back by binding it.
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // One index pattern serves every batch: two triangles per quad, 16 bits, so at most 16384 quads.
    std::vector<std::uint16_t> indices;
    indices.reserve(16384 * 6);
    // The last quad starts at vertex 65532 and ends at 65535, the largest 16-bit index. Quad 1
    // yields 4, 5, 6, 4, 6, 7, so a quad's four vertices must run around its outline.
    for (std::uint16_t q = 0; q < 16384; ++q) {
        const std::uint16_t b = static_cast<std::uint16_t>(q * 4);
        for (std::uint16_t i : {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                                static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)})
            indices.push_back(i);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment. BuildPrograms
    // assigns no attribute locations, so the vertex shader itself has to agree with the numbers 0
    // to 4.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    // Colour travels as four bytes and is normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, uv1)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, uv2)));

    glEnable(GL_BLEND);
    // Source colours already carry their alpha, so they are added unscaled. White at half alpha is
    // (0.5, 0.5, 0.5, 0.5), which over black gives 0.5 grey.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Rows are tightly packed in memory. With GL's default alignment of 4, a one-byte-per-pixel
    // image 5 pixels wide would be read as if each row took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    // Mipmapped like every picture, so plain-colour quads share the sampler state (and the software
    // rasteriser's compiled shader variant) of textured ones.
    white_ = CreateTexture(1, 1, whitePixel, {});
    // While bound, a sampler object overrides the texture's own filter and wrap settings, so
    // DrawQuads can switch filtering without touching the texture.
    glGenSamplers(1, &plainSampler_);
    glSamplerParameteri(plainSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(plainSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(plainSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(plainSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Needs the GL context still current. The colour textures of render targets are entries in
// textures_, so the second loop frees them along with the ordinary ones.
GlRenderDevice::~GlRenderDevice() {
    for (auto& [id, t] : targets_) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteRenderbuffers(1, &t.stencil);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
    for (auto& p : programs_)
        if (p.name) glDeleteProgram(p.name);
    glDeleteSamplers(1, &plainSampler_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

// Links one shared vertex shader with a fragment shader for each kind. A failing kind does not
// stop the loop, so one run logs every broken fragment shader, but a single failure makes the
// result false and DrawQuads then draws nothing.
bool GlRenderDevice::BuildPrograms() {
    GLuint vertex = Compile(GL_VERTEX_SHADER, ShaderLibrary::VertexSource());
    if (!vertex) return false;
    bool ok = true;
    for (int k = 0; k < static_cast<int>(ShaderKind::Count); ++k) {
        GLuint fragment =
            Compile(GL_FRAGMENT_SHADER, ShaderLibrary::FragmentSource(static_cast<ShaderKind>(k)));
        if (!fragment) {
            ok = false;
            continue;
        }
        GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        // Deleting an attached shader only marks it; GL frees it once the program it belongs to is
        // gone.
        glDeleteShader(fragment);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            char log[1024] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            std::fprintf(stderr, "Shader link failed: %s\n", log);
            glDeleteProgram(program);
            ok = false;
            continue;
        }
        Program& p = programs_[static_cast<size_t>(k)];
        // A uniform the shader does not use gets location -1, which DrawQuads tests before setting
        // the optional ones. A kind that failed keeps name 0.
        p.name = program;
        p.projection = glGetUniformLocation(program, "u_projection");
        p.texture = glGetUniformLocation(program, "u_texture");
        p.params = glGetUniformLocation(program, "u_params");
        p.time = glGetUniformLocation(program, "u_time");
        p.alphaClip = glGetUniformLocation(program, "u_alphaClip");
    }
    glDeleteShader(vertex);
    return ok;
}

std::string GlRenderDevice::Describe() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " | " + (renderer ? renderer : "?");
}

// Returns 0 for an empty size. Null pixels reserve storage with undefined contents, which is how
// CreateRenderTarget gets its colour texture. Otherwise pixels must hold width * height tightly
// packed pixels of one byte for Alpha8 or four for colour.
TextureId GlRenderDevice::CreateTexture(int width, int height, const std::uint8_t* pixels,
                                        const TextureOptions& options) {
    if (width <= 0 || height <= 0) return 0;
    Texture t;
    t.width = width;
    t.height = height;
    t.format = options.format;
    t.mipmaps = options.mipmaps;
    glGenTextures(1, &t.name);
    glBindTexture(GL_TEXTURE_2D, t.name);
    // This bind bypasses DrawQuads, so the mirror must follow it, or a later draw could skip a
    // bind it needs.
    currentTexture_ = t.name;
    const bool alpha = options.format == TextureFormat::Alpha8;
    const bool pairs = alpha && !swizzle_;  // (a, a) per pixel: luminance-alpha samples (a, a, a, a)
    if (alpha && swizzle_) {
        // Coverage reads as premultiplied white: (a, a, a, a).
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    const GLint internal = pairs ? GL_LUMINANCE_ALPHA : alpha ? GL_R8 : GL_RGBA8;
    const GLenum layout = pairs ? GL_LUMINANCE_ALPHA : alpha ? GL_RED : GL_RGBA;
    std::vector<std::uint8_t> doubled;
    // Uploads one mip level, widening coverage to pairs where needed. GL copies the data before
    // glTexImage2D returns, so one scratch buffer can serve all the levels.
    const auto upload = [&](int mip, int w, int h, const std::uint8_t* data) {
        if (pairs && data) {
            doubled.resize(static_cast<std::size_t>(w) * h * 2);
            for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i)
                doubled[2 * i] = doubled[2 * i + 1] = data[i];
            data = doubled.data();
        }
        glTexImage2D(GL_TEXTURE_2D, mip, internal, w, h, 0, layout, GL_UNSIGNED_BYTE, data);
    };
    const int channels = alpha ? 1 : 4;
    std::vector<std::uint8_t> pre;
    const std::uint8_t* level = pixels;
    // This happens before the smaller levels are made, so they too derive from premultiplied
    // colours.
    if (pixels && !alpha && options.premultiply) {
        pre = Premultiplied(pixels, width * height);
        level = pre.data();
    }
    upload(0, width, height, level);
    const GLint mag = options.linear ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    if (options.mipmaps) {
        // Levels are halved here rather than by glGenerateMipmap, which on the software rasteriser
        // compiles a blit shader the first time (the largest single cost of the first frame).
        int w = width, h = height;
        std::vector<std::uint8_t> smaller;
        // Each side halves, rounding down but never below 1: a 5x3 picture gets levels of 2x1 and
        // 1x1. The chain must reach 1x1, since a mipmap filter treats a texture with missing
        // levels as incomplete.
        for (int i = 1; w > 1 || h > 1; ++i) {
            int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
            if (level) {
                // The source may lie in the very vector being assigned. Halve finishes reading
                // before its result replaces the old contents, and the pointer must then be taken
                // afresh.
                smaller = MipChain::Halve(level, w, h, channels, nw, nh);
                level = smaller.data();
            }
            upload(i, nw, nh, level);
            w = nw;
            h = nh;
        }
        min = options.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Ids only count up and are not reused after a texture is destroyed, so an old id finds
    // nothing rather than another picture.
    const TextureId id = nextTexture_++;
    textures_[id] = t;
    return id;
}

void GlRenderDevice::UpdateTexture(TextureId id, int x, int y, int width, int height,
                                   const std::uint8_t* pixels) {
    auto it = textures_.find(id);
    if (it == textures_.end() || !pixels || width <= 0 || height <= 0) return;
    glBindTexture(GL_TEXTURE_2D, it->second.name);
    currentTexture_ = it->second.name;
    // Same pair layout as at creation: coverage bytes 10, 20 go up as 10, 10, 20, 20.
    if (it->second.format == TextureFormat::Alpha8 && !swizzle_) {
        std::vector<std::uint8_t> doubled(static_cast<std::size_t>(width) * height * 2);
        for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i)
            doubled[2 * i] = doubled[2 * i + 1] = pixels[i];
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                        doubled.data());
    } else if (it->second.format == TextureFormat::Alpha8) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, pixels);
    } else {
        auto pre = Premultiplied(pixels, width * height);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pre.data());
    }
    // Only the first level was written above; without this, a picture drawn smaller would still
    // show the old contents.
    if (it->second.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    ++it->second.contentVersion;
}

// Lets a caller tell whether a picture may have changed by comparing numbers. It rises on each
// update and each time the texture's target is bound; a fresh texture and an unknown id both give
// 0.
std::uint64_t GlRenderDevice::ContentVersion(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? 0 : it->second.contentVersion;
}

void GlRenderDevice::DestroyTexture(TextureId id) {
    auto it = textures_.find(id);
    // The white texture must outlive all others, because DrawQuads falls back on it without
    // checking that it exists.
    if (it == textures_.end() || id == white_) return;
    // GL may give the freed name to a new texture, and a stale mirror would then make a draw skip
    // the bind.
    if (currentTexture_ == it->second.name) currentTexture_ = 0;
    glDeleteTextures(1, &it->second.name);
    textures_.erase(it);
}

glm::ivec2 GlRenderDevice::TextureSize(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? glm::ivec2(0) : glm::ivec2(it->second.width, it->second.height);
}

RenderTargetId GlRenderDevice::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    Target t;
    t.width = width;
    t.height = height;
    TextureOptions options;
    // Drawing into a target fills only the first level and nothing here rebuilds the others, so
    // the texture has none.
    options.mipmaps = false;
    t.color = CreateTexture(width, height, nullptr, options);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures_[t.color].name, 0);
    glGenRenderbuffers(1, &t.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, t.stencil);
    // The stencil bits serve the masks of ApplyStencil; depth comes with this format, though depth
    // testing is off.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.stencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    const RenderTargetId id = nextTarget_++;
    // Stored before the completeness result is acted on, so that DestroyRenderTarget can release
    // all the parts of a failed target.
    targets_[id] = t;
    // Puts back the caller's framebuffer. This also resets the viewport to cover that whole
    // target, so a custom viewport has to be set again afterwards.
    BindRenderTarget(bound_);
    if (!complete) {
        std::fprintf(stderr, "Render target %dx%d is incomplete\n", width, height);
        DestroyRenderTarget(id);
        return 0;
    }
    return id;
}

void GlRenderDevice::DestroyRenderTarget(RenderTargetId id) {
    auto it = targets_.find(id);
    if (it == targets_.end()) return;
    // Falls back to the window first, so bound_ does not go on naming a target that no longer
    // exists.
    if (bound_ == id) BindRenderTarget(0);
    glDeleteFramebuffers(1, &it->second.framebuffer);
    glDeleteRenderbuffers(1, &it->second.stencil);
    DestroyTexture(it->second.color);
    targets_.erase(it);
}

TextureId GlRenderDevice::RenderTargetTexture(RenderTargetId id) const {
    auto it = targets_.find(id);
    return it == targets_.end() ? 0 : it->second.color;
}

// Id 0 means the window, whose size is whatever SetWindowSize last received.
glm::ivec2 GlRenderDevice::RenderTargetSize(RenderTargetId id) const {
    if (id == 0) return {windowWidth_, windowHeight_};
    auto it = targets_.find(id);
    return it == targets_.end() ? glm::ivec2(0) : glm::ivec2(it->second.width, it->second.height);
}

// An unknown id binds the window. The viewport is reset to the full target, while the scissor
// rectangle stays as it was.
void GlRenderDevice::BindRenderTarget(RenderTargetId id) {
    auto it = targets_.find(id);
    if (id != 0 && it == targets_.end()) id = 0;
    bound_ = id;
    glBindFramebuffer(GL_FRAMEBUFFER, id ? it->second.framebuffer : 0);
    // Whatever is drawn next may change the target's pixels under their texture's id.
    if (id) ++textures_[it->second.color].contentVersion;
    const glm::ivec2 size = RenderTargetSize(id);
    glViewport(0, 0, size.x, size.y);
    viewport_ = {0, 0, size.x, size.y};
}

// Sizes are kept at 1 or more, so a minimised window does not give an empty viewport. While
// another target is bound only the numbers change, and the next bind of the window applies them.
void GlRenderDevice::SetWindowSize(int width, int height) {
    windowWidth_ = width > 0 ? width : 1;
    windowHeight_ = height > 0 ? height : 1;
    if (bound_ == 0) {
        glViewport(0, 0, windowWidth_, windowHeight_);
        viewport_ = {0, 0, windowWidth_, windowHeight_};
    }
}

void GlRenderDevice::SetViewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
    // CountPixels and AtMostOneTexelAPixel work out pixel positions from this copy, so the
    // viewport should only be changed together with it.
    viewport_ = {x, y, width, height};
}

void GlRenderDevice::SetScissor(int x, int y, int width, int height) {
    // An empty rectangle switches clipping off; it does not clip everything away.
    if (width <= 0 || height <= 0) {
        if (scissor_) glDisable(GL_SCISSOR_TEST);
        scissor_ = false;
        return;
    }
    if (!scissor_) glEnable(GL_SCISSOR_TEST);
    scissor_ = true;
    scissorRect_ = {x, y, width, height};
    glScissor(x, y, width, height);
}

void GlRenderDevice::CopyToWindow(RenderTargetId source) {
    auto it = targets_.find(source);
    if (it == targets_.end()) return;
    // The scissor test also clips blits, so it goes off first, and it remains off after the copy.
    SetScissor(0, 0, 0, 0);
    // Copies without scaling from the lower-left corner: an 800x600 target in a 640x720 window
    // copies 640x600.
    const int w = std::min(it->second.width, windowWidth_), h = std::min(it->second.height, windowHeight_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, it->second.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Read and draw framebuffers were bound separately above; this points both at the window and
    // brings bound_ and the viewport back in line.
    BindRenderTarget(0);
}

// Estimates how many pixels the quads cover, for the statistics only; overlapping quads count each
// time. It uses the viewport, scissor and projection in force, so it belongs right beside the
// draw.
void GlRenderDevice::CountPixels(const QuadVertex* vertices, int quadCount) {
    const glm::vec2 half = glm::vec2(viewport_.z, viewport_.w) * 0.5f;
    const glm::vec2 origin(viewport_.x, viewport_.y);
    glm::vec2 low = origin, high = origin + glm::vec2(viewport_.z, viewport_.w);
    if (scissor_) {
        low = glm::max(low, glm::vec2(scissorRect_.x, scissorRect_.y));
        high = glm::min(high, glm::vec2(scissorRect_.x + scissorRect_.z, scissorRect_.y + scissorRect_.w));
    }
    for (int q = 0; q < quadCount; ++q) {
        glm::vec2 p[4];
        for (int k = 0; k < 4; ++k) {
            const glm::vec4 clip = projection_ * glm::vec4(vertices[q * 4 + k].position, 0.0f, 1.0f);
            // Maps -1..1 onto the viewport: with origin 0 and width 200, x = 0.5 lands at 1.5 *
            // 100 = 150.
            p[k] = origin + (glm::vec2(clip) / clip.w + 1.0f) * half;
        }
        float twice = 0.0f;
        glm::vec2 lo = p[0], hi = p[0];
        for (int k = 0; k < 4; ++k) {
            const glm::vec2 a = p[k], b = p[(k + 1) % 4];
            // The shoelace sum gives twice the area, signed by winding, hence the halving and
            // absolute value below.
            twice += a.x * b.y - b.x * a.y;
            lo = glm::min(lo, a);
            hi = glm::max(hi, a);
        }
        const glm::vec2 box = hi - lo;
        // A quad without width or height would divide by zero below, and an empty visible area
        // adds nothing.
        if (box.x <= 0.0f || box.y <= 0.0f || high.x <= low.x || high.y <= low.y) continue;
        // The part of the quad on screen, taken as the share of its bounding box on screen.
        const glm::vec2 seen = glm::max(glm::min(hi, high) - glm::max(lo, low), glm::vec2(0.0f));
        // A 100x100 quad with half its width off screen adds 10000 * (50 * 100) / (100 * 100) =
        // 5000. The share is exact for upright rectangles and approximate for rotated ones.
        stats_.pixels += 0.5 * std::abs(twice) * (seen.x * seen.y) / (box.x * box.y);
    }
}

void GlRenderDevice::Clear(const glm::vec4& c) {
    // glClear obeys the colour and stencil write masks, so a preceding mask draw could otherwise
    // leave parts uncleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    currentColorWrite_ = 1;
    glStencilMask(0xff);
    currentRef_ = -1;  // the stencil's write mask is all bits again
    // Takes a straight colour and stores it premultiplied: red at half alpha clears to (0.5, 0, 0,
    // 0.5).
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderDevice::ClearStencil() {
    glStencilMask(0xff);
    // The write mask changed without ApplyStencil, so the mirror is spoiled to make the next draw
    // set its stencil state again.
    currentRef_ = -1;
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

// Brings the colour mask and stencil test to what the draw asks for. Open marks a mask's area,
// Test draws inside it, and Close returns the area to the parent's value.
void GlRenderDevice::ApplyStencil(const DrawState& s) {
    const int colorWrite = s.colorWrite ? 1 : 0;
    if (colorWrite != currentColorWrite_) {
        const GLboolean w = s.colorWrite ? GL_TRUE : GL_FALSE;
        glColorMask(w, w, w, w);
        currentColorWrite_ = colorWrite;
    }
    // All three values must match, since a new reference or parent changes the comparison or the
    // write mask even when the mode stays the same.
    if (s.stencil == currentStencil_ && s.stencilRef == currentRef_ && s.stencilParent == currentParent_)
        return;
    currentStencil_ = s.stencil;
    currentRef_ = s.stencilRef;
    currentParent_ = s.stencilParent;
    switch (s.stencil) {
        case StencilMode::Off:
            glDisable(GL_STENCIL_TEST);
            return;
        case StencilMode::Test:
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, s.stencilRef, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            return;
        case StencilMode::Open:
        case StencilMode::Close: {
            glEnable(GL_STENCIL_TEST);
            const bool opening = s.stencil == StencilMode::Open;
            if (opening && s.stencilParent == 0) {
                // A mask inside none writes its value over whatever earlier masks left.
                glStencilMask(0xff);
                glStencilFunc(GL_ALWAYS, s.stencilRef, 0xff);
                glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
                return;
            }
            // Turning the bits in which the two values differ takes one to the other.
            glStencilMask(static_cast<GLuint>(s.stencilRef ^ s.stencilParent));
            // With parent 1 and reference 3 the write mask is 2: opening turns 1 into 3 and
            // closing turns 3 back into 1. A pixel already turned no longer passes the comparison,
            // so overlapping quads in one mask do not turn it twice.
            glStencilFunc(GL_EQUAL, opening ? s.stencilParent : s.stencilRef, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
            return;
        }
    }
}

bool GlRenderDevice::AtMostOneTexelAPixel(const QuadVertex* vertices, int quadCount,
                                          const Texture& texture) const {
    // The viewport's origin is left out because only differences between corners are used.
    const glm::vec2 half = glm::vec2(viewport_.z, viewport_.w) * 0.5f;
    const glm::vec2 texels(texture.width, texture.height);
    for (int q = 0; q < quadCount; ++q) {
        const QuadVertex* v = vertices + static_cast<std::ptrdiff_t>(q) * 4;
        const auto pixel = [&](int k) {
            const glm::vec4 clip = projection_ * glm::vec4(v[k].position, 0.0f, 1.0f);
            return (glm::vec2(clip) / clip.w) * half;
        };
        // The quad maps pixels to texels by one linear map: its columns are the texels crossed per
        // pixel along x and along y, as the rasteriser's level choice sees them.
        const glm::vec2 p0 = pixel(0), e1 = pixel(1) - p0, e2 = pixel(3) - p0;
        const glm::vec2 t1 = (v[1].uv - v[0].uv) * texels, t2 = (v[3].uv - v[0].uv) * texels;
        const float det = e1.x * e2.y - e1.y * e2.x;
        // A quad squashed to a line has no inverse map; answering false keeps the texture's own
        // filter.
        if (std::abs(det) < 1e-6f) return false;
        // Inverts the pixel edges by Cramer's rule. A 64-texel picture drawn 128 pixels wide and
        // high gives det = 16384 and perX.x = 64 * 128 / 16384 = 0.5, so it is enlarged.
        const glm::vec2 perX = (t1 * e2.y - t2 * e1.y) / det;
        const glm::vec2 perY = (t2 * e1.x - t1 * e2.x) / det;
        // A thousandth over one texel a pixel still rounds to the first level's weights.
        constexpr float kLimit = 1.001f * 1.001f;
        if (glm::dot(perX, perX) > kLimit || glm::dot(perY, perY) > kLimit) return false;
    }
    return true;
}

// Expects four vertices per quad, in outline order, and draws to the bound target with the current
// projection and time. Everything in one call shares one state, so a change of texture, shader or
// stencil needs another call.
void GlRenderDevice::DrawQuads(const DrawState& state, const QuadVertex* vertices, int quadCount) {
    if (!ok_ || quadCount <= 0) return;
    const auto kind = static_cast<size_t>(state.shader);
    // A kind outside the table draws with the first program.
    const Program& p = programs_[kind < programs_.size() ? kind : 0];
    if (!p.name) return;
    if (currentProgram_ != static_cast<int>(kind)) {
        glUseProgram(p.name);
        currentProgram_ = static_cast<int>(kind);
        ++stats_.stateChanges;
    }
    // Uniform values belong to each program and are not mirrored, so they are sent on every draw;
    // the projection or time may have changed since this program last ran.
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, &projection_[0][0]);
    if (p.params >= 0) glUniform4fv(p.params, 4, &state.params[0][0]);
    if (p.time >= 0) glUniform1f(p.time, time_);
    if (p.alphaClip >= 0) glUniform1f(p.alphaClip, state.alphaClip);
    if (p.texture >= 0) glUniform1i(p.texture, 0);
    // Texture 0 means plain colour and uses the white pixel, as does an id that is no longer
    // known.
    auto it = textures_.find(state.texture ? state.texture : white_);
    if (it == textures_.end()) it = textures_.find(white_);
    if (it->second.name != currentTexture_) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, it->second.name);
        currentTexture_ = it->second.name;
        ++stats_.stateChanges;
    }
    // A mipmapped picture drawn at its own size or larger reads only its first level whatever the
    // filter; a sampler without mip filtering then spares the software rasteriser the level maths.
    const GLuint sampler =
        it->second.mipmaps && AtMostOneTexelAPixel(vertices, quadCount, it->second) ? plainSampler_ : 0;
    // Sampler 0 hands filtering back to the texture's own parameters.
    if (sampler != currentSampler_) {
        glBindSampler(0, sampler);
        currentSampler_ = sampler;
    }
    ApplyStencil(state);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The shared indices reach 16384 quads, so larger calls are split: 40000 quads go out as
    // 16384, 16384 and 7232.
    for (int done = 0; done < quadCount;) {
        const int n = std::min(quadCount - done, 16384);
        const auto bytes = static_cast<GLsizeiptr>(sizeof(QuadVertex) * 4 * static_cast<size_t>(n));
        // Orphan the buffer each draw so the driver never waits on the previous batch.
        glBufferData(GL_ARRAY_BUFFER, bytes, vertices + static_cast<size_t>(done) * 4, GL_STREAM_DRAW);
        // Indices start from 0 each time because the buffer holds just this batch.
        glDrawElements(GL_TRIANGLES, n * 6, GL_UNSIGNED_SHORT, nullptr);
        ++stats_.drawCalls;
        stats_.quads += n;
        CountPixels(vertices + static_cast<std::size_t>(done) * 4, n);
        done += n;
    }
}

// Reads from the bound target and returns RGBA rows from the top down with straight, not
// premultiplied, colours. GL has to finish the pending drawing first, so this stalls.
std::vector<std::uint8_t> GlRenderDevice::ReadPixels(int x, int y, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    if (width <= 0 || height <= 0) return pixels;
    // The height turns a top-down y into GL's: in a target 100 high, y = 10 with 20 rows reads
    // from 100 - 10 - 20 = 70.
    const glm::ivec2 size = RenderTargetSize(bound_);
    // GL rows run bottom-up; callers think top-down.
    glReadPixels(x, size.y - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<std::uint8_t> flipped(pixels.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int r = 0; r < height; ++r)
        std::memcpy(&flipped[static_cast<size_t>(r) * row],
                    &pixels[static_cast<size_t>(height - 1 - r) * row], row);
    for (size_t i = 0; i < flipped.size(); i += 4) {
        const unsigned a = flipped[i + 3];
        // At alpha 0 there is no colour to recover and the division would fail; at 255 the colour
        // is unchanged.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest. The cap handles a colour above its alpha: 130 at alpha
        // 128 gives 259, which would wrap around in a byte.
        for (int c = 0; c < 3; ++c)
            flipped[i + c] = static_cast<std::uint8_t>(std::min(255u, (flipped[i + c] * 255u + a / 2) / a));
    }
    return flipped;
}

}  // namespace Engine
