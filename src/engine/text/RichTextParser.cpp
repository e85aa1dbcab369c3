/*
 * Turns UTF-8 into parallel arrays of code points, colours and styles, consuming the tags it
 * recognises along the way. Parse walks the bytes once: a known tag changes the open colour stack
 * or the bold depth, and anything else goes through DecodeOne and is stored with the state in
 * force at that point. Decode uses the same decoder without markup, and ParseColor serves the
 * colour tags.
 */
#include "engine/text/RichTextParser.h"

#include <array>
#include <utility>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Appends one decoded code point of s at i and moves i past it.
char32_t DecodeOne(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    // On a broken sequence only the bytes accepted so far are skipped, so the byte that broke it
    // is decoded afresh: E2 82 41 gives U+FFFD and then "A".
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            i += k;
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    i += extra + 1;
    // Smallest value each sequence length may carry, indexed by the number of continuation bytes.
    // It rejects overlong forms: C0 80 decodes to 0, which is below 0x80, and becomes U+FFFD.
    static constexpr std::array<char32_t, 4> kMin{0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::u32string RichTextParser::Decode(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound and the string
    // never regrows.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out.push_back(DecodeOne(utf8, i));
    return out;
}

bool RichTextParser::ParseColor(std::string_view v, std::uint32_t& rgba) {
    // Values hold red in the low byte and alpha in the high one, so orange, 0xff00a5ff, is red ff,
    // green a5, blue 00.
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 14> kNames{{
        {"black", 0xff000000u},
        {"white", 0xffffffffu},
        {"red", 0xff0000ffu},
        {"green", 0xff008000u},
        {"lime", 0xff00ff00u},
        {"blue", 0xffff0000u},
        {"yellow", 0xff00ffffu},
        {"cyan", 0xffffff00u},
        {"magenta", 0xffff00ffu},
        {"orange", 0xff00a5ffu},
        {"grey", 0xff808080u},
        {"gray", 0xff808080u},
        {"purple", 0xff800080u},
        {"brown", 0xff2a2aa5u},
    }};
    if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
    for (const auto& [name, value] : kNames)
        if (v == name) {
            rgba = value;
            return true;
        }
    if (v.empty() || v[0] != '#') return false;
    v.remove_prefix(1);
    // Alpha starts opaque and is replaced only when the value has a fourth channel.
    std::array<int, 4> channel{0, 0, 0, 255};
    if (v.size() == 3 || v.size() == 4) {
        for (std::size_t k = 0; k < v.size(); ++k) {
            const int h = Hex(v[k]);
            if (h < 0) return false;
            // Multiplying by 17 doubles the hex digit: 8 becomes 136, or 0x88, so "#f80" packs to
            // 0xff0088ff.
            channel[k] = h * 17;
        }
    } else if (v.size() == 6 || v.size() == 8) {
        for (std::size_t k = 0; k < v.size(); k += 2) {
            const int hi = Hex(v[k]), lo = Hex(v[k + 1]);
            if (hi < 0 || lo < 0) return false;
            channel[k / 2] = hi * 16 + lo;
        }
    } else {
        return false;
    }
    rgba = static_cast<std::uint32_t>(channel[0]) | (static_cast<std::uint32_t>(channel[1]) << 8) |
           (static_cast<std::uint32_t>(channel[2]) << 16) | (static_cast<std::uint32_t>(channel[3]) << 24);
    return true;
}

void RichTextParser::Parse(std::string_view s, bool markup, FontStyle baseStyle, RichText& out) {
    out.text.clear();
    out.colors.clear();
    out.styles.clear();
    std::vector<std::uint64_t> colorStack;
    int bold = 0;
    // The single place that appends, which keeps the three arrays equally long and indexable by
    // the same code point.
    auto push = [&](char32_t cp) {
        if (cp == '\r') return;
        if (cp == '\t') cp = ' ';
        out.text.push_back(cp);
        out.colors.push_back(colorStack.empty() ? 0 : colorStack.back());
        out.styles.push_back(bold > 0 ? FontStyle::Bold : baseStyle);
    };
    for (std::size_t i = 0; i < s.size();) {
        if (markup && s[i] == '<') {
            const auto close = s.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = s.substr(i + 1, close - i - 1);
                bool known = true;
                std::uint32_t rgba = 0;
                if (tag == "b") {
                    ++bold;
                } else if (tag == "/b") {
                    if (bold > 0) --bold;
                } else if (tag.substr(0, 6) == "color=" && ParseColor(tag.substr(6), rgba)) {
                    // Bit 32 marks a colour as present, so a fully transparent black tag still
                    // differs from 0, which means no tag.
                    colorStack.push_back(rgba | (std::uint64_t{1} << 32));
                } else if (tag == "/color") {
                    if (!colorStack.empty()) colorStack.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown tag only the "<" is taken here and scanning resumes right after it, so in
        // "<x <b>" the inner <b> still works.
        push(DecodeOne(s, i));
    }
}

}  // namespace Engine
