/*
 * Passes tightly packed 8-bit RGBA buffers to and from the stb image libraries, reporting failure
 * through the return value.
 */
#include "engine/render/PngWriter.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>

namespace Engine {

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // stb reads height rows of width * 4 bytes without knowing the buffer's length, so a short
    // buffer must be stopped here.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        std::fprintf(stderr, "Screenshot not written: bad image size %dx%d\n", width, height);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        std::fprintf(stderr, "Screenshot not written: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

std::vector<std::uint8_t> PngWriter::Read(const std::string& path, int& width, int& height) {
    int channels = 0;
    width = height = 0;
    // The final 4 forces RGBA output; channels receives the file's own count and is not used.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) return {};
    std::vector<std::uint8_t> out(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return out;
}

}  // namespace Engine
