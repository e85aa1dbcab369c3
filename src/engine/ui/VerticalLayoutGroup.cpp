/*
 * Measures a column of children and places them from the top down. The preferred sizes and
 * ApplyLayout share the same child measures, so the size asked for matches the layout made.
 * ApplyLayout first measures, then shares out spare height, then places. The child and size lists
 * are reused members, refilled on each call.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

namespace {
// A controlled child is measured by its preferred height, any other by its present size. Scaling
// comes after either choice.
float ChildHeight(const Object& child, bool control, bool scale) {
    float h = control ? LayoutRebuilder::PreferredHeight(child) : child.Rect().Size().y;
    if (scale) h *= child.Rect().LocalScale().y;
    return h;
}
float ChildWidth(const Object& child, bool control) {
    return control ? LayoutRebuilder::PreferredWidth(child) : child.Rect().Size().x;
}
}  // namespace

float VerticalLayoutGroup::PreferredWidth() const {
    std::vector<Object*>& children = children_;
    LayoutChildren(children);
    float width = 0.0f;
    for (Object* child : children) width = std::max(width, ChildWidth(*child, childControlWidth));
    return padding_.left + padding_.right + width;
}

float VerticalLayoutGroup::PreferredHeight() const {
    std::vector<Object*>& children = children_;
    LayoutChildren(children);
    float height = 0.0f;
    for (Object* child : children) height += ChildHeight(*child, childControlHeight, childScaleHeight);
    // Spacing lies between children, not at the ends: heights 20 and 30, spacing 10 and padding 5
    // at both ends give 70. The check keeps size() - 1 from wrapping round on an empty list.
    if (!children.empty()) height += spacing * static_cast<float>(children.size() - 1);
    return padding_.top + padding_.bottom + height;
}

void VerticalLayoutGroup::ApplyLayout() {
    std::vector<Object*>& children = children_;
    LayoutChildren(children);
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const glm::vec2 size = Rect().Size();
    const float innerWidth = size.x - padding_.left - padding_.right;
    const float innerHeight = size.y - padding_.top - padding_.bottom;
    const glm::vec2 align = AnchorFraction(childAlignment_);

    std::vector<float>& heights = sizes_;
    heights.assign(children.size(), 0.0f);
    float total = 0.0f, flexible = 0.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        heights[i] = ChildHeight(*children[i], childControlHeight, childScaleHeight);
        total += heights[i];
        if (childControlHeight)
            flexible += childForceExpandHeight ? 1.0f : LayoutRebuilder::FlexibleHeight(*children[i]);
    }
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    // Spare room goes to flexible children when the group controls heights.
    const float spare = innerHeight - total;
    // Spare height is shared by weight. With 300 inside, heights 50 and 100, spacing 10 and
    // weights 1 and 3, the spare 140 adds 35 and 105, giving 85 + 205 + 10 = 300.
    if (childControlHeight && spare > 0.0f && flexible > 0.0f) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const float share = childForceExpandHeight ? 1.0f : LayoutRebuilder::FlexibleHeight(*children[i]);
            heights[i] += spare * share / flexible;
        }
        total = innerHeight;
    }
    // y counts down from the group's top. An align.y of 1 leaves no gap above and 0 puts the whole
    // gap there; children too tall for the room start at the top padding and run past the bottom.
    float y = padding_.top + std::max(0.0f, innerHeight - total) * (1.0f - align.y);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Object& child = *children[i];
        RectTransform& rect = child.Rect();
        const float scaleY = childScaleHeight ? rect.LocalScale().y : 1.0f;
        const float h = heights[i];
        float w = rect.Size().x;
        if (childControlWidth) {
            const float flex = childForceExpandWidth ? 1.0f : LayoutRebuilder::FlexibleWidth(child);
            // Any positive flex fills the inner width. Otherwise the child gets its preferred
            // width, cut to the room there is.
            w = flex > 0.0f ? innerWidth : std::min(ChildWidth(child, true), innerWidth);
        }
        const float x = padding_.left + (innerWidth - w) * align.x;
        // Controlled children hang from the group's top-left corner.
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        // h includes the y scale when childScaleHeight is on, so it is divided out again: 50 at
        // scale 0.5 needs an own height of 100.
        const float ownHeight = childControlHeight ? h / scaleY : rect.Size().y;
        rect.SetSizeDelta({w, ownHeight});
        const glm::vec2 pivot = rect.Pivot();
        // Moves from the child's top-left corner to its pivot, with y turned to point up. At x 10,
        // y 20, a 100 by 40 child with a centred pivot lands at (60, -40).
        rect.SetAnchoredPosition({x + w * pivot.x, -(y + h * (1.0f - pivot.y))});
        y += h + spacing;
    }
}

}  // namespace Engine
