#pragma once
// Color: straight (not premultiplied) RGBA in 0..1, a glm vector so tweens and shaders take it as is.
// The helpers cover what interface code asks of colours: named constants, hex, lerp, packing.
#include <cstdint>
#include <glm/vec4.hpp>
#include <string_view>

namespace Engine {

using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1.0f};

// 0xRRGGBBAA.
constexpr Color FromHex(std::uint32_t rgba) {
    return {static_cast<float>((rgba >> 24) & 0xff) / 255.0f,
            static_cast<float>((rgba >> 16) & 0xff) / 255.0f, static_cast<float>((rgba >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgba & 0xff) / 255.0f};
}
// "#RRGGBB" or "#RRGGBBAA" (the # optional); false leaves out untouched.
bool Parse(std::string_view text, Color& out);
// Unclamped blend, t = 0 gives a.
inline Color Lerp(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}
// The same colour with another alpha.
inline Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}
// Packed straight RGBA8, r in the low byte (the renderer's vertex colour).
std::uint32_t Pack(const Color& color);
}  // namespace Colors

}  // namespace Engine
