#pragma once
// PngWriter: straight RGBA pixels (top row first) to a PNG file, for screenshots and test images.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class PngWriter {
  public:
    // False (with a log line) when the file cannot be written or the buffer is the wrong size.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
    // Decoded RGBA of a PNG file; empty when it cannot be read.
    static std::vector<std::uint8_t> Read(const std::string& path, int& width, int& height);
};

}  // namespace Engine
