/*
 * Describes a texture region and converts it to a display size, texture coordinates or a list of
 * colours.
 */
#include "engine/ui/Sprite.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> tex, std::string spriteName)
    : name(std::move(spriteName)), texture(std::move(tex)) {
    // Reads the member because tex has already been moved from.
    if (texture) rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    if (name.empty() && texture) name = texture->name;
}

Sprite::Sprite(std::shared_ptr<Texture> tex, Rect r, glm::vec2 p, float ppu, glm::vec4 b)
    : texture(std::move(tex)), rect(r), pivot(p), pixelsPerUnit(ppu), border(b) {
    if (texture) name = texture->name;
}

glm::vec2 Sprite::NaturalSize() const {
    // A density of zero or less counts as 100. At 200, a 64 pixel side shows as 32 units.
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return rect.Size() * (100.0f / ppu);
}

glm::vec4 Sprite::UvRect() const {
    if (!texture || texture->width <= 0 || texture->height <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    // In a texture 256 wide, x 64 with width 32 gives u from 0.25 to 0.375.
    return {rect.x / w, rect.y / h, (rect.x + rect.width) / w, (rect.y + rect.height) / h};
}

std::vector<Color> Sprite::ReadPixels() const {
    std::vector<Color> out;
    if (!texture || !texture->IsReadable()) return out;
    const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
    const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
    out.reserve(static_cast<std::size_t>(w > 0 ? w : 0) * (h > 0 ? h : 0));
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            // Pixels outside the texture become clear, so the result keeps the rect's full row
            // length.
            if (x < 0 || y < 0 || x >= texture->width || y >= texture->height) {
                out.push_back(Colors::Clear);
                continue;
            }
            // Texture rows are stored from the top while y counts from the bottom: at height 64, y
            // 0 reads row 63.
            const int row = texture->height - 1 - y;
            const auto* p = &texture->rgba[(static_cast<std::size_t>(row) * texture->width + x) * 4];
            out.push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
        }
    }
    return out;
}

}  // namespace Engine
