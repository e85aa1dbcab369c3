#include "engine/render/MipChain.h"

#include <algorithm>

namespace Engine {

std::vector<std::uint8_t> MipChain::Halve(const std::uint8_t* pixels, int width, int height, int channels,
                                          int& outWidth, int& outHeight) {
    outWidth = std::max(1, width / 2);
    outHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> out(static_cast<size_t>(outWidth) * outHeight * channels);
    if (!pixels || width <= 0 || height <= 0 || channels <= 0) return out;
    const size_t stride = static_cast<size_t>(width) * channels;
    for (int y = 0; y < outHeight; ++y) {
        // The last block takes a trailing odd row, so no source row is dropped.
        const int y0 = y * 2;
        const int y1 = std::min(y0 + 1, height - 1);
        const int y2 = (y == outHeight - 1 && height > 2 && (height & 1)) ? height - 1 : -1;
        for (int x = 0; x < outWidth; ++x) {
            const int x0 = x * 2;
            const int x1 = std::min(x0 + 1, width - 1);
            const int x2 = (x == outWidth - 1 && width > 2 && (width & 1)) ? width - 1 : -1;
            for (int c = 0; c < channels; ++c) {
                auto at = [&](int px, int py) -> unsigned {
                    return pixels[static_cast<size_t>(py) * stride + static_cast<size_t>(px) * channels + c];
                };
                unsigned sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
                unsigned count = 4;
                if (x2 >= 0) {
                    sum += at(x2, y0) + at(x2, y1);
                    count += 2;
                }
                if (y2 >= 0) {
                    sum += at(x0, y2) + at(x1, y2);
                    count += 2;
                    if (x2 >= 0) {
                        sum += at(x2, y2);
                        count += 1;
                    }
                }
                out[(static_cast<size_t>(y) * outWidth + x) * channels + c] =
                    static_cast<std::uint8_t>((sum + count / 2) / count);
            }
        }
    }
    return out;
}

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
