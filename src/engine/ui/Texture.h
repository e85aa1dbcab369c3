#pragma once
// Texture: a picture's pixels as loaded (straight RGBA8, top row first) plus the slot where the
// renderer keeps the uploaded GPU texture. Pixels stay readable on the CPU, so game code can test a
// sprite's shape pixel by pixel and headless runs work without a GPU. A texture that dies frees the
// GPU copy the renderer made of it; a copy of a texture makes its own.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Texture {
  public:
    // Called with deviceTexture when a texture goes; the renderer frees the uploads it owns.
    using ReleaseHook = void (*)(std::uint32_t deviceTexture);
    static void SetReleaseHook(ReleaseHook hook);

    Texture() = default;
    ~Texture();
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;

    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, top row first; may be empty (GPU only)
    // The renderer's texture id once uploaded (0 = not yet); the renderer owns its meaning.
    mutable std::uint32_t deviceTexture = 0;
    // Raised whenever the pixels change, so the renderer re-uploads.
    std::uint32_t version = 0;

    bool IsReadable() const {
        return !rgba.empty() && rgba.size() == static_cast<std::size_t>(width) * height * 4;
    }
    // Alpha 0..1 at pixel (x, y) counted from the bottom-left; 0 outside or when unreadable.
    float AlphaAt(int x, int yFromBottom) const;
};

}  // namespace Engine
