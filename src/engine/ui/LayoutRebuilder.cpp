/*
 * Queues a scene's dirty layout roots and rebuilds them from the top down in the Layout phase.
 * MarkDirty climbs to the outermost listening ancestor, RebuildDirty works through the queue, and
 * Rebuild fits, places and then descends. The size queries read the enabled components on an
 * object and fall back step by step. Marks that arrive while rebuilding_ is set are dropped.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

namespace {
// Returns the first match in component order that is enabled and not being destroyed, or null.
template <class T>
T* EnabledOn(const Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* found = dynamic_cast<T*>(component.get());
            found && found->Enabled() && !found->IsDestroying())
            return found;
    }
    return nullptr;
}

void OnLayoutDirty(Scene& scene, Object& controller) {
    LayoutRebuilder::Of(scene).MarkDirty(controller);
}
}  // namespace

LayoutRebuilder::LayoutRebuilder(Scene& scene) : scene_(scene) {
    systemId_ = scene.AddSystem(FramePhase::Layout, "layout", [this] { RebuildDirty(); });
    scene.SetLayoutDirtyHandler(&OnLayoutDirty);
}

LayoutRebuilder::~LayoutRebuilder() = default;

LayoutRebuilder& LayoutRebuilder::Of(Scene& scene) {
    return scene.Extension<LayoutRebuilder>();
}

void LayoutRebuilder::MarkDirty(Object& controller) {
    // Without this, each child resized by the pass would queue its layout again.
    if (rebuilding_) return;  // the pass itself resizes children; it already covers them
    // The outermost layout controller of a chain rebuilds everything below it.
    Object* root = &controller;
    while (root->Parent() && root->Parent()->IsLayoutListener()) root = root->Parent();
    // One entry per root is enough: with listeners A > B > C, marking B and then C queues A once.
    // A parent that doesn't listen ends the climb.
    for (const auto& ref : dirty_) {
        if (ref.Get() == root) return;
    }
    dirty_.emplace_back(root);
}

void LayoutRebuilder::RebuildDirty() {
    if (dirty_.empty()) return;
    rebuilding_ = true;
    // Outer layouts first, so inner ones see their final size.
    batch_.swap(dirty_);
    for (auto& ref : batch_) {
        // The object may have been destroyed or deactivated since it was marked.
        if (Object* object = ref.Get(); object && object->ActiveInHierarchy() && !object->IsDestroying())
            Rebuild(*object);
    }
    rebuilding_ = false;
    batch_.clear();
    dirty_.clear();
}

void LayoutRebuilder::ForceRebuild(Object& object) {
    auto& self = Of(object.GetScene());
    // Restoring the old value lets a call made during a running pass leave the flag set for the
    // rest of it. A queued entry for the object stays queued.
    const bool was = self.rebuilding_;
    self.rebuilding_ = true;
    Rebuild(object);
    self.rebuilding_ = was;
}

void LayoutRebuilder::Rebuild(Object& object) {
    if (!object.ActiveInHierarchy()) return;
    // The fitter runs before the group, so children are placed within the fitted size.
    if (auto* fitter = EnabledOn<ContentSizeFitter>(object)) fitter->ApplyFit();
    if (auto* group = EnabledOn<LayoutGroup>(object)) group->ApplyLayout();
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        Object* child = object.Children()[i];
        // A plain child with children is still visited, since a layout may sit deeper; a leaf that
        // doesn't listen is skipped.
        if (child->IsLayoutListener() || !child->Children().empty()) Rebuild(*child);
    }
}

bool LayoutRebuilder::IgnoresLayout(const Object& object) {
    const auto* element = EnabledOn<LayoutElement>(object);
    return element && element->ignoreLayout;
}

float LayoutRebuilder::PreferredWidth(const Object& object) {
    // Zero counts as a set value: 0 returns 0, while -1 falls through to the group, then the
    // graphic, then the rectangle.
    if (const auto* e = EnabledOn<LayoutElement>(object); e && e->preferredWidth >= 0)
        return e->preferredWidth;
    if (const auto* group = EnabledOn<LayoutGroup>(object)) return group->PreferredWidth();
    if (const auto* graphic = EnabledOn<Graphic>(object)) {
        if (const float w = graphic->PreferredWidth(); w >= 0) return w;
    }
    return object.Rect().Size().x;
}

float LayoutRebuilder::PreferredHeight(const Object& object) {
    if (const auto* e = EnabledOn<LayoutElement>(object); e && e->preferredHeight >= 0)
        return e->preferredHeight;
    if (const auto* group = EnabledOn<LayoutGroup>(object)) return group->PreferredHeight();
    if (const auto* graphic = EnabledOn<Graphic>(object)) {
        if (const float h = graphic->PreferredHeight(); h >= 0) return h;
    }
    return object.Rect().Size().y;
}

float LayoutRebuilder::MinWidth(const Object& object) {
    const auto* e = EnabledOn<LayoutElement>(object);
    // An unset minimum (-1) or a missing element gives 0, not the rectangle's size.
    return e && e->minWidth >= 0 ? e->minWidth : 0.0f;
}

float LayoutRebuilder::MinHeight(const Object& object) {
    const auto* e = EnabledOn<LayoutElement>(object);
    return e && e->minHeight >= 0 ? e->minHeight : 0.0f;
}

float LayoutRebuilder::FlexibleWidth(const Object& object) {
    const auto* e = EnabledOn<LayoutElement>(object);
    return e && e->flexibleWidth >= 0 ? e->flexibleWidth : 0.0f;
}

float LayoutRebuilder::FlexibleHeight(const Object& object) {
    const auto* e = EnabledOn<LayoutElement>(object);
    return e && e->flexibleHeight >= 0 ? e->flexibleHeight : 0.0f;
}

}  // namespace Engine
