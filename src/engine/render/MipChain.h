#pragma once
// MipChain: the smaller levels of a picture, made on the CPU by averaging 2 x 2 blocks. The software
// rasteriser's own mipmap generation compiles a blit shader on first use (over 100 ms at start-up),
// while halving a premultiplied picture here costs about a millisecond per megapixel.
#include <cstdint>
#include <vector>

namespace Engine {

class MipChain {
  public:
    // The next level down of a width x height picture of `channels` bytes per pixel: each side halves
    // (never below 1); an odd last row or column folds into its neighbour's block.
    static std::vector<std::uint8_t> Halve(const std::uint8_t* pixels, int width, int height, int channels,
                                           int& outWidth, int& outHeight);
    // How many levels a full chain has, counting the picture itself (1 x 1 gives 1).
    static int LevelCount(int width, int height);
};

}  // namespace Engine
