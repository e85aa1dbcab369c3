/*
 * Converts colours from hex text and to packed vertex bytes. The two use opposite byte orders:
 * Parse builds a value with red in the high byte, Pack puts red in the low one.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine::Colors {

bool Parse(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    std::uint32_t value = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0) return false;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // Six digits mean opaque: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 6) value = (value << 8) | 0xffu;
    out = FromHex(value);
    return true;
}

std::uint32_t Pack(const Color& color) {
    auto byte = [](float v) {
        // Clamping first keeps each channel within its byte; 0.5 rounds to 128.
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return byte(color.r) | (byte(color.g) << 8) | (byte(color.b) << 16) | (byte(color.a) << 24);
}

}  // namespace Engine::Colors
