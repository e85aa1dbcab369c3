#pragma once
// ImageDecoder: PNG (and the other formats stb_image knows) to straight RGBA8 pixels, top row first,
// entirely on the CPU so loading works headless; the renderer uploads textures later from the pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

class ImageDecoder {
  public:
    // Decoded pixels, or nothing with the decoder's reason in error (a damaged or truncated file).
    static std::optional<DecodedImage> Decode(const std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace Engine
