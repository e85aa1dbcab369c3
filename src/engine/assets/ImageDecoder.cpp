/*
 * Decodes an image file held in memory into RGBA pixels through stb_image and copies them into a
 * vector, so the library's buffer can be freed at once.
 */
#include "engine/assets/ImageDecoder.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

namespace Engine {

std::optional<DecodedImage> ImageDecoder::Decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
    // stb_image takes the length as an int, so larger input has to be refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "empty or oversized image file";
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 forces four bytes per pixel; channels still reports the file's own count and
    // must not size the copy.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = reason ? reason : "cannot decode image";
        return std::nullopt;
    }
    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    stbi_image_free(pixels);
    return image;
}

}  // namespace Engine
