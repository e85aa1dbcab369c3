/*
 * Tracks whether an object listens for layout changes and queues it for a rebuild when a group
 * setting changes. Setters and OnEnable go through MarkDirty to the scene's LayoutRebuilder, and
 * LayoutChildren collects the children to place.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

namespace {
// An object listens for layout changes while any layout controller on it is enabled.
bool HasController(const Object& object) {
    for (const auto& c : object.Components()) {
        if (!c->Enabled() || c->IsDestroying()) continue;
        if (dynamic_cast<const LayoutGroup*>(c.get()) || dynamic_cast<const ContentSizeFitter*>(c.get()))
            return true;
    }
    return false;
}
}  // namespace

void LayoutGroup::SetPadding(RectOffset padding) {
    padding_ = padding;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor anchor) {
    childAlignment_ = anchor;
    MarkDirty();
}

void LayoutGroup::MarkDirty() {
    // A change made while disabled queues nothing; OnEnable marks the group again later.
    if (IsActiveAndEnabled()) LayoutRebuilder::Of(GetScene()).MarkDirty(GetObject());
}

void LayoutGroup::OnEnable() {
    GetObject().SetLayoutListener(true);
    MarkDirty();
}

void LayoutGroup::OnDisable() {
    // Another enabled controller, such as a ContentSizeFitter on the same object, keeps the flag
    // set.
    GetObject().SetLayoutListener(HasController(GetObject()));
}

void LayoutGroup::LayoutChildren(std::vector<Object*>& out) const {
    out.clear();
    for (Object* child : GetObject().Children()) {
        if (child->ActiveSelf() && !child->IsDestroying() && !LayoutRebuilder::IgnoresLayout(*child))
            out.push_back(child);
    }
}

}  // namespace Engine
