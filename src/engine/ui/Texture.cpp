/*
 * Keeps a texture's pixels and its renderer upload in step when textures are copied, moved or
 * destroyed. A nonzero deviceTexture goes to one shared release hook when its owner dies or is
 * overwritten; copies start with no upload, while moves hand the id over. AlphaAt reads the CPU
 * pixels and needs no upload.
 */
#include "engine/ui/Texture.h"

namespace Engine {
namespace {

// While this is null, ids are dropped without being released.
Texture::ReleaseHook g_releaseHook = nullptr;

}  // namespace

void Texture::SetReleaseHook(ReleaseHook hook) {
    g_releaseHook = hook;
}

Texture::~Texture() {
    if (deviceTexture && g_releaseHook) g_releaseHook(deviceTexture);
}

// The GPU copy belongs to one texture; a copy uploads its own when first drawn.
Texture::Texture(const Texture& other)
    : name(other.name), width(other.width), height(other.height), rgba(other.rgba), version(other.version) {}

Texture& Texture::operator=(const Texture& other) {
    if (this == &other) return *this;
    if (deviceTexture && g_releaseHook) g_releaseHook(deviceTexture);
    deviceTexture = 0;
    name = other.name;
    width = other.width;
    height = other.height;
    rgba = other.rgba;
    version = other.version;
    return *this;
}

Texture::Texture(Texture&& other) noexcept
    : name(std::move(other.name)),
      width(other.width),
      height(other.height),
      rgba(std::move(other.rgba)),
      deviceTexture(other.deviceTexture),
      version(other.version) {
    // Two textures holding one id would release it twice, so the source gives it up.
    other.deviceTexture = 0;
}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this == &other) return *this;
    if (deviceTexture && g_releaseHook) g_releaseHook(deviceTexture);
    name = std::move(other.name);
    width = other.width;
    height = other.height;
    rgba = std::move(other.rgba);
    deviceTexture = other.deviceTexture;
    version = other.version;
    other.deviceTexture = 0;
    return *this;
}

float Texture::AlphaAt(int x, int yFromBottom) const {
    if (!IsReadable() || x < 0 || yFromBottom < 0 || x >= width || yFromBottom >= height) return 0.0f;
    // Rows are stored top first. In a 2 by 4 picture, x 1 and yFromBottom 0 give row 3 and byte (3
    // * 2 + 1) * 4 + 3 = 31, the last alpha.
    const int row = height - 1 - yFromBottom;
    return rgba[(static_cast<std::size_t>(row) * width + x) * 4 + 3] / 255.0f;
}

}  // namespace Engine
