/*
 * Arranges children in equal cells, in an order set by the start axis and start corner. GridSize
 * turns a child count into columns and rows, ApplyLayout places the cells, and the preferred sizes
 * report the room such a grid needs. With the flexible constraint GridSize reads the current
 * rectangle, so its size along the start axis must be settled before the result means anything.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace Engine {

glm::ivec2 GridLayoutGroup::GridSize(int n) const {
    if (n <= 0) return {0, 0};
    int columns = 1, rows = 1;
    const glm::vec2 size = Rect().Size();
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            // Integer division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
            rows = (n + columns - 1) / columns;
            break;
        case Constraint::FixedRowCount:
            rows = std::max(1, constraintCount);
            columns = (n + rows - 1) / rows;
            break;
        case Constraint::Flexible: {
            if (startAxis == Axis::Horizontal) {
                const float inner = size.x - padding_.left - padding_.right;
                // A row of k cells has only k - 1 gaps, so one spacing is added to the room before
                // dividing: 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The
                // small 0.001 keeps rounding error from losing a column that fits exactly.
                columns = std::max(
                    1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
                columns = std::min(columns, n);
                rows = (n + columns - 1) / columns;
            } else {
                const float inner = size.y - padding_.top - padding_.bottom;
                rows = std::max(
                    1, static_cast<int>(std::floor((inner + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
                rows = std::min(rows, n);
                columns = (n + rows - 1) / rows;
            }
            break;
        }
    }
    return {columns, rows};
}

float GridLayoutGroup::PreferredWidth() const {
    std::vector<Object*>& children = children_;
    LayoutChildren(children);
    const int n = static_cast<int>(children.size());
    // The flexible case does not look at the rectangle; it asks for a roughly square grid, so 10
    // children ask for 4 columns.
    int columns = 0;
    if (constraint == Constraint::FixedColumnCount)
        columns = std::min(std::max(1, constraintCount), std::max(n, 1));
    else if (constraint == Constraint::FixedRowCount)
        columns = n > 0 ? (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount) : 0;
    else
        columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    return padding_.left + padding_.right + columns * cellSize.x + std::max(0, columns - 1) * spacing.x;
}

float GridLayoutGroup::PreferredHeight() const {
    std::vector<Object*>& children = children_;
    LayoutChildren(children);
    const int rows = GridSize(static_cast<int>(children.size())).y;
    return padding_.top + padding_.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::ApplyLayout() {
    std::vector<Object*>& children = children_;
    LayoutChildren(children);
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const glm::ivec2 grid = GridSize(n);
    // Cells actually used along each axis (a last partial row still aligns as a full block).
    const int usedColumns = startAxis == Axis::Horizontal ? std::min(grid.x, n) : (n + grid.y - 1) / grid.y;
    // Counts follow the filling order: along the start axis no more cells than children, across it
    // as many lines as the children need.
    const int usedRows = startAxis == Axis::Horizontal ? (n + grid.x - 1) / grid.x : std::min(grid.y, n);
    const glm::vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                          usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const glm::vec2 size = Rect().Size();
    const glm::vec2 inner{size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom};
    // Offsets here grow downwards from the top edge, hence 1 - align.y: a fraction of 1 puts the
    // block at the top. A block larger than the inner area gives a negative offset and overflows.
    const glm::vec2 align = AnchorFraction(childAlignment_);
    const glm::vec2 start{padding_.left + (inner.x - block.x) * align.x,
                          padding_.top + (inner.y - block.y) * (1.0f - align.y)};
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool bottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int column, row;
        if (startAxis == Axis::Horizontal) {
            column = i % grid.x;
            row = i / grid.x;
        } else {
            row = i % grid.y;
            column = i / grid.y;
        }
        // Mirrors the index within the used block: of 3 columns, column 0 becomes 2.
        if (right) column = usedColumns - 1 - column;
        if (bottom) row = usedRows - 1 - row;
        RectTransform& rect = children[static_cast<std::size_t>(i)]->Rect();
        // Both anchors sit on the parent's top-left corner, so the size delta is the cell's full
        // size and the position is an offset from that corner.
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetSizeDelta(cellSize);
        const glm::vec2 pivot = rect.Pivot();
        const float x = start.x + column * (cellSize.x + spacing.x);
        const float y = start.y + row * (cellSize.y + spacing.y);
        // The position is that of the child's pivot, with y pointing up: a 100 by 100 cell at
        // offset 0, 0 with a centred pivot goes to (50, -50).
        rect.SetAnchoredPosition({x + cellSize.x * pivot.x, -(y + cellSize.y * (1.0f - pivot.y))});
    }
}

}  // namespace Engine
