#pragma once
// GridLayoutGroup: places the children in cells of one size, filling rows (or columns) from a start
// corner, with a fixed column or row count or as many as fit.
#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };  // fill rows first, or columns first
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for a number of children in the current rectangle.
    glm::ivec2 GridSize(int childCount) const;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void ApplyLayout() override;
};

}  // namespace Engine
