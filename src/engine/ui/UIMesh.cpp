/*
 * Appends quads as runs of four vertices, the grouping QuadCount relies on when it divides by 4.
 */
#include "engine/ui/UIMesh.h"

namespace Engine {

void UIMesh::AddQuad(const UIVertex& topLeft, const UIVertex& topRight, const UIVertex& bottomRight,
                     const UIVertex& bottomLeft) {
    vertices_.push_back(topLeft);
    vertices_.push_back(topRight);
    vertices_.push_back(bottomRight);
    vertices_.push_back(bottomLeft);
}

void UIMesh::AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color) {
    UIVertex v;
    v.color = color;
    // Corners go in clockwise from the top-left. The top edge pairs max.y with uvMax.y because v
    // grows upwards, like the local y axis.
    v.position = {min.x, max.y, 0.0f};
    v.uv = {uvMin.x, uvMax.y};
    vertices_.push_back(v);
    v.position = {max.x, max.y, 0.0f};
    v.uv = {uvMax.x, uvMax.y};
    vertices_.push_back(v);
    v.position = {max.x, min.y, 0.0f};
    v.uv = {uvMax.x, uvMin.y};
    vertices_.push_back(v);
    v.position = {min.x, min.y, 0.0f};
    v.uv = {uvMin.x, uvMin.y};
    vertices_.push_back(v);
}

}  // namespace Engine
