#pragma once
// Sprite: a picture to draw: a rectangle of a texture (in pixels, from the texture's bottom-left, as
// atlases are described), its pixels per unit (100: one pixel is one reference pixel), pivot, and the
// 9-slice border (left, bottom, right, top, in pixels) that sliced images keep unstretched.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/Texture.h"

namespace Engine {

class Sprite {
  public:
    Sprite() = default;
    // A sprite covering the whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture, std::string name = {});
    Sprite(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, glm::vec4 border = glm::vec4(0.0f));

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                    // pixels within the texture, origin at its bottom-left
    glm::vec2 pivot{0.5f, 0.5f};  // fraction of rect
    float pixelsPerUnit = 100.0f;
    glm::vec4 border{0.0f};  // left, bottom, right, top (pixels)

    // The size an image shows the sprite at (its pixels, scaled by 100 / pixels per unit).
    glm::vec2 NaturalSize() const;
    // Texture coordinates of rect: min at its bottom-left corner, max at its top-right (uv origin at the
    // texture's bottom-left, v up).
    glm::vec4 UvRect() const;
    bool HasBorder() const { return border != glm::vec4(0.0f); }
    // The rect's pixels row by row from its bottom row (empty when the texture is not readable).
    std::vector<Color> ReadPixels() const;
};

}  // namespace Engine
