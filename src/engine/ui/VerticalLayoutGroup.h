#pragma once
// VerticalLayoutGroup: stacks the children top to bottom with a spacing. With childControlHeight the
// group sets each child's height from its preferred height (and shares spare room with flexible
// children when forced to expand); otherwise each child keeps its own height. Widths likewise.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
  public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = false;
    bool childScaleHeight = false;  // a child's height counts times its y scale
    bool reverseArrangement = false;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void ApplyLayout() override;
};

}  // namespace Engine
