/*
 * Resizes its own rectangle to the minimum or preferred size of its content, one axis at a time.
 * Enabling it only marks the object dirty in the scene's LayoutRebuilder; the sizing itself
 * happens when ApplyFit is called.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

namespace {
// What the content wants along one axis: the layout group's or the graphic's preferred size.
bool ContentPreferred(const Object& object, int axis, float& out) {
    // Layout groups are searched in a pass of their own, so a group wins over a graphic even when
    // the graphic comes first in the component list.
    for (const auto& c : object.Components()) {
        if (!c->Enabled() || c->IsDestroying()) continue;
        if (auto* group = dynamic_cast<const LayoutGroup*>(c.get())) {
            out = axis == 0 ? group->PreferredWidth() : group->PreferredHeight();
            return true;
        }
    }
    for (const auto& c : object.Components()) {
        if (!c->Enabled() || c->IsDestroying()) continue;
        if (auto* graphic = dynamic_cast<const Graphic*>(c.get())) {
            const float v = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
            // A negative size means the graphic has no preference, so the search goes on to the
            // next one; zero is a valid answer.
            if (v >= 0) {
                out = v;
                return true;
            }
        }
    }
    return false;
}
}  // namespace

void ContentSizeFitter::ApplyFit() {
    RectTransform& rect = Rect();
    const Fit fits[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        float size = 0.0f;
        if (fits[axis] == Fit::Unconstrained) continue;
        if (fits[axis] == Fit::MinSize) {
            size =
                axis == 0 ? LayoutRebuilder::MinWidth(GetObject()) : LayoutRebuilder::MinHeight(GetObject());
        } else if (!ContentPreferred(GetObject(), axis, size)) {
            // With nothing to measure, the axis keeps its present size instead of collapsing to
            // zero.
            continue;
        }
        rect.SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

void ContentSizeFitter::OnEnable() {
    GetObject().SetLayoutListener(true);
    LayoutRebuilder::Of(GetScene()).MarkDirty(GetObject());
}

void ContentSizeFitter::OnDisable() {}

}  // namespace Engine
