#include "engine/ui/Texture.h"

namespace Engine {

float Texture::AlphaAt(int x, int yFromBottom) const {
    if (!IsReadable() || x < 0 || yFromBottom < 0 || x >= width || yFromBottom >= height) return 0.0f;
    const int row = height - 1 - yFromBottom;
    return rgba[(static_cast<std::size_t>(row) * width + x) * 4 + 3] / 255.0f;
}

}  // namespace Engine
