/*
 * Holds the GLSL text of one shared vertex stage and four fragment stages, and maps between shader
 * names, ShaderKind values and parameter slots. A material's name goes through Find to a kind, the
 * kind picks its source in FragmentSource, and ParamSlot turns a property name into a float index.
 * The GLSL sees that index n as component n % 4 of u_params[n / 4], so slot numbers and u_params
 * reads form one contract and must change together. The data is constant, so the functions share
 * no mutable state and need no order of calls.
 */
#include "engine/render/ShaderLibrary.h"

#include <array>
#include <utility>

namespace Engine {
namespace {

// GLSL ES wants #version on the very first line, so each raw string starts right after its opening
// parenthesis; a line break there would stop the shader compiling. The locations 0 to 4 must agree
// with the vertex layout the device binds, and the out names and types with the in declarations of
// the fragment stages.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_uv1;
layout(location = 4) in vec4 a_uv2;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_uv1;
out vec4 v_uv2;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_uv1 = a_uv1;
    v_uv2 = a_uv2;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Textures hold premultiplied colour; vertex colours are straight and get premultiplied here.
constexpr const char* kSprite = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_alphaClip;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    if (t.a < u_alphaClip) discard;
    o_color = t * vec4(v_color.rgb * v_color.a, v_color.a);
}
)";

// The top of a liquid run: calm it is the picture itself; with _Switch at 0.5 its upper edge rolls
// in waves that travel the way _Speed says (back and front surfaces run against each other).
constexpr const char* kLiquidSurface = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_uv1;
uniform sampler2D u_texture;
uniform vec4 u_params[4];
uniform float u_time;
out vec4 o_color;
void main() {
    float waveOn = clamp(u_params[0].x * 2.0, 0.0, 1.0);
    float speed = u_params[0].y;
    float x = v_uv1.x;
    float wave = 0.5 + 0.32 * sin(x * 10.0 + u_time * 9.0 * speed)
                     + 0.18 * sin(x * 23.0 - u_time * 5.0 * speed + 1.7);
    // Waves eat into the upper half of the surface only, so the liquid below never shows a gap.
    float depth = waveOn * 0.55 * clamp(wave, 0.0, 1.0);
    float fromTop = 1.0 - v_uv1.y;
    float cover = smoothstep(depth - 0.06, depth + 0.06, fromTop);
    vec4 t = texture(u_texture, v_uv);
    o_color = t * vec4(v_color.rgb * v_color.a, v_color.a) * cover;
}
)";

// Text with an outline: v_uv1 bounds the glyph in the atlas, v_uv2.x is the outline width in texels
// and v_uv2.y marks the shadow copy, which is drawn in the shadow colours.
constexpr const char* kTextOutline = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_uv1;
in vec4 v_uv2;
uniform sampler2D u_texture;
uniform vec4 u_params[4];
out vec4 o_color;
float glyph(vec2 uv) {
    vec2 inside = step(v_uv1.xy, uv) * step(uv, v_uv1.zw);
    return texture(u_texture, uv).a * inside.x * inside.y;
}
void main() {
    vec2 texel = 1.0 / vec2(textureSize(u_texture, 0));
    float width = v_uv2.x;
    float fill = glyph(v_uv);
    // Eight directions at the full width and four at half of it: round enough for widths up to
    // about eight texels, and cheap on a software rasteriser.
    float ring = fill;
    for (int i = 0; i < 8; ++i) {
        float a = 0.7853982 * float(i);
        ring = max(ring, glyph(v_uv + vec2(cos(a), sin(a)) * texel * width));
    }
    for (int i = 0; i < 4; ++i) {
        float a = 0.7853982 + 1.5707963 * float(i);
        ring = max(ring, glyph(v_uv + vec2(cos(a), sin(a)) * texel * width * 0.5));
    }
    bool shadow = v_uv2.y > 0.5;
    vec4 line = shadow ? u_params[2] : u_params[0];
    vec4 outline = vec4(line.rgb * line.a, line.a) * clamp(ring * 1.5, 0.0, 1.0) * v_color.a;
    vec4 body = vec4(v_color.rgb * v_color.a, v_color.a) * fill;
    o_color = body + outline * (1.0 - body.a);
}
)";

// One direction of a separable Gaussian; _BlurSize spreads the taps, params[0].y picks the pass.
constexpr const char* kBlur = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_params[4];
out vec4 o_color;
void main() {
    vec2 texel = 1.0 / vec2(textureSize(u_texture, 0));
    vec2 dir = (u_params[0].y < 0.5 ? vec2(texel.x, 0.0) : vec2(0.0, texel.y)) * u_params[0].x * 0.5;
    vec4 sum = texture(u_texture, v_uv) * 0.2270270;
    sum += (texture(u_texture, v_uv + dir) + texture(u_texture, v_uv - dir)) * 0.1945946;
    sum += (texture(u_texture, v_uv + dir * 2.0) + texture(u_texture, v_uv - dir * 2.0)) * 0.1216216;
    sum += (texture(u_texture, v_uv + dir * 3.0) + texture(u_texture, v_uv - dir * 3.0)) * 0.0540541;
    sum += (texture(u_texture, v_uv + dir * 4.0) + texture(u_texture, v_uv - dir * 4.0)) * 0.0162162;
    o_color = sum * v_color.a;
}
)";

// Both lookups scan from the top and take the first match, so row order matters where one kind has
// two names: Name(Sprite) gives "Sprite" and not "UI/Default", and Name(Blur) gives "Hidden/Blur".
// Put an alias below the name that should be reported, and raise the array size with each new row.
constexpr std::array<std::pair<std::string_view, ShaderKind>, 6> kNames{{
    {"Sprite", ShaderKind::Sprite},
    {"UI/Default", ShaderKind::Sprite},
    {"Liquid/Surface", ShaderKind::LiquidSurface},
    {"TextEffect/Text2DOutline", ShaderKind::TextOutline},
    {"Hidden/Blur", ShaderKind::Blur},
    {"Blur", ShaderKind::Blur},
}};

}  // namespace

const char* ShaderLibrary::VertexSource() {
    return kVertex;
}

// A kind without a case of its own gets the sprite source, so a new ShaderKind draws as a plain
// sprite until it is added here.
const char* ShaderLibrary::FragmentSource(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::LiquidSurface:
            return kLiquidSurface;
        case ShaderKind::TextOutline:
            return kTextOutline;
        case ShaderKind::Blur:
            return kBlur;
        default:
            return kSprite;
    }
}

// The match is exact and case-sensitive: "sprite" finds nothing.
std::optional<ShaderKind> ShaderLibrary::Find(std::string_view shaderName) {
    for (const auto& [name, kind] : kNames)
        if (name == shaderName) return kind;
    return std::nullopt;
}

// Not a strict inverse of Find: "UI/Default" becomes Sprite and comes back as "Sprite".
std::string_view ShaderLibrary::Name(ShaderKind kind) {
    for (const auto& [name, k] : kNames)
        if (k == kind) return name;
    return "Sprite";
}

int ShaderLibrary::ParamSlot(ShaderKind kind, std::string_view p) {
    switch (kind) {
        case ShaderKind::LiquidSurface:
            // Lands in u_params[0].x, which the shader doubles and clamps: 0.25 gives half-height
            // waves, 0.5 and above full ones. _Speed beside it multiplies the time, so a negative
            // value turns the waves round and 0 freezes them.
            if (p == "_Switch") return 0;
            if (p == "_Speed") return 1;
            return -1;
        case ShaderKind::TextOutline:
            // Colours fill a whole vec4, so they must start at a multiple of 4: slot 0 is
            // u_params[0] and slot 8 is u_params[2], just where the shader reads its two line
            // colours. Slots 4, 5 and 7 fall in u_params[1] between them.
            if (p == "_OutlineColor") return 0;
            if (p == "_OutlineWidth") return 4;
            if (p == "_OutlineOffset") return 5;
            if (p == "_ShadowOutlineWidth") return 7;
            if (p == "_ShadowOutlineColor") return 8;
            return -1;
        case ShaderKind::Blur:
            // Slot 0 is u_params[0].x, halved to give the tap spacing in texels: a size of 2
            // spaces the taps one texel apart and reaches four texels each way. Slot 1 is
            // u_params[0].y, where a value below 0.5 blurs along x and anything else along y.
            if (p == "_BlurSize") return 0;
            if (p == "_Pass") return 1;
            return -1;
        default:
            return -1;
    }
}

}  // namespace Engine
