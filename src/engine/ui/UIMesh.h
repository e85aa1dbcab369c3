#pragma once
// UIMesh: a graphic's quads, four vertices each in the order top-left, top-right, bottom-right,
// bottom-left (the renderer's corner order). A triangle is a quad with a repeated corner.
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/UIVertex.h"

namespace Engine {

class UIMesh {
  public:
    void Clear() { vertices_.clear(); }
    void AddQuad(const UIVertex& topLeft, const UIVertex& topRight, const UIVertex& bottomRight,
                 const UIVertex& bottomLeft);
    // An axis-aligned quad from local min/max corners and uv min/max (uv min at the bottom-left).
    void AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color);
    int QuadCount() const { return static_cast<int>(vertices_.size() / 4); }
    std::vector<UIVertex>& Vertices() { return vertices_; }
    const std::vector<UIVertex>& Vertices() const { return vertices_; }

  private:
    std::vector<UIVertex> vertices_;
};

}  // namespace Engine
