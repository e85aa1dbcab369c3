#pragma once
// LayoutGroup: the base of components that place their children (vertical list, grid). Children that
// are inactive or ignore layout are left alone. The group is rebuilt after the late update of any frame
// in which a child was added, removed, activated, reordered or resized, or the group itself resized;
// LayoutRebuilder::ForceRebuild does it at once when code must read the result in the same frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor anchor);

    // The size the group wants for its children (padding included), for size fitters and parents.
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;
    // Places the children now.
    virtual void ApplyLayout() = 0;
    void MarkDirty();

  protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    void OnEnable() override;
    void OnDisable() override;
    // The children that take part, in sibling order.
    void LayoutChildren(std::vector<Object*>& out) const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    // Reused between rebuilds so a steady layout allocates nothing.
    mutable std::vector<Object*> children_;
    mutable std::vector<float> sizes_;
};

}  // namespace Engine
