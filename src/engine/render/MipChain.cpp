/*
 * Shrinks a picture by averaging blocks of bytes and counts the levels down to 1 x 1. Rows made of
 * two source rows go through fast block loops, and a general loop then finishes odd edges; a row
 * that folds in a third source row uses the general loop throughout. Both methods halve a side
 * alike, rounding down and stopping at 1, so LevelCount - 1 calls of Halve reach 1 x 1.
 */
#include "engine/render/MipChain.h"

#include <algorithm>

namespace Engine {
namespace {

// Rows r0 and r1 averaged over `pairs` whole 2 x 2 blocks into o.
template <size_t Channels>
void AverageBlocks(const std::uint8_t* r0, const std::uint8_t* r1, std::uint8_t* o, int pairs) {
    // Adding 2 before the shift rounds to nearest: 1, 2, 2 and 2 sum to 7, and 9 >> 2 gives 2.
    for (int x = 0; x < pairs; ++x, r0 += 2 * Channels, r1 += 2 * Channels, o += Channels)
        for (size_t c = 0; c < Channels; ++c)
            o[c] = static_cast<std::uint8_t>((r0[c] + r0[c + Channels] + r1[c] + r1[c + Channels] + 2u) >> 2);
}

void AverageBlocks(const std::uint8_t* r0, const std::uint8_t* r1, std::uint8_t* o, int pairs, size_t ch) {
    for (int x = 0; x < pairs; ++x, r0 += 2 * ch, r1 += 2 * ch, o += ch)
        for (size_t c = 0; c < ch; ++c)
            o[c] = static_cast<std::uint8_t>((r0[c] + r0[c + ch] + r1[c] + r1[c + ch] + 2u) >> 2);
}

}  // namespace

std::vector<std::uint8_t> MipChain::Halve(const std::uint8_t* pixels, int width, int height, int channels,
                                          int& outWidth, int& outHeight) {
    outWidth = std::max(1, width / 2);
    outHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> out(static_cast<size_t>(outWidth) * outHeight * channels);
    // Null pixels or an empty side give a zero-filled buffer of the clamped size already reported.
    if (!pixels || width <= 0 || height <= 0 || channels <= 0) return out;
    const size_t stride = static_cast<size_t>(width) * channels;
    const size_t ch = static_cast<size_t>(channels);
    for (int y = 0; y < outHeight; ++y) {
        // The last block takes a trailing odd row or column, so no source pixel is dropped.
        const std::uint8_t* r0 = pixels + static_cast<size_t>(y * 2) * stride;
        // A picture one row high reads that row twice, so the divisor of 4 still holds.
        const std::uint8_t* r1 = pixels + static_cast<size_t>(std::min(y * 2 + 1, height - 1)) * stride;
        // Height 5 gives two output rows: the first averages rows 0 and 1, the second rows 2, 3
        // and 4.
        const std::uint8_t* r2 = (y == outHeight - 1 && height > 2 && (height & 1))
                                     ? pixels + static_cast<size_t>(height - 1) * stride
                                     : nullptr;
        std::uint8_t* o = out.data() + static_cast<size_t>(y) * outWidth * ch;
        // Whole 2 x 2 blocks first: the bulk of the picture, in a loop the compiler can widen.
        const int pairs = width >= 2 ? outWidth - ((width > 2 && (width & 1)) ? 1 : 0) : 0;
        if (!r2) {
            if (ch == 4)
                AverageBlocks<4>(r0, r1, o, pairs);
            else if (ch == 1)
                AverageBlocks<1>(r0, r1, o, pairs);
            else
                AverageBlocks(r0, r1, o, pairs, ch);
        }
        // Without a third row, only an odd last column or a picture one pixel wide is left here.
        for (int x = r2 ? 0 : pairs; x < outWidth; ++x) {
            const int x0 = x * 2;
            const int x1 = std::min(x0 + 1, width - 1);
            const int x2 = (x == outWidth - 1 && width > 2 && (width & 1)) ? width - 1 : -1;
            for (size_t c = 0; c < ch; ++c) {
                const size_t a = static_cast<size_t>(x0) * ch + c, b = static_cast<size_t>(x1) * ch + c;
                unsigned sum = r0[a] + r0[b] + r1[a] + r1[b];
                unsigned count = 4;
                if (x2 >= 0) {
                    const size_t e = static_cast<size_t>(x2) * ch + c;
                    sum += r0[e] + r1[e];
                    count += 2;
                    // The corner shared by the extra row and column counts once: a 3 x 3 picture
                    // becomes one pixel of 4 + 2 + 1 + 2 = 9 samples.
                    if (r2) {
                        sum += r2[e];
                        count += 1;
                    }
                }
                if (r2) {
                    sum += r2[a] + r2[b];
                    count += 2;
                }
                o[static_cast<size_t>(x) * ch + c] = static_cast<std::uint8_t>((sum + count / 2) / count);
            }
        }
    }
    return out;
}

// 5 x 3 goes to 2 x 1 and then 1 x 1, so it has 3 levels.
int MipChain::LevelCount(int width, int height) {
    int levels = 1;
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        ++levels;
    }
    return levels;
}

}  // namespace Engine
