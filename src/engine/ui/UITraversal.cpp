/*
 * Walks the active UI objects in draw order and reports them to a visitor. Sorting canvases are
 * gathered from the scene, cached and sorted; each then starts a depth-first walk with a context
 * built from the groups and masks above it. The context is passed down by value, so what one
 * branch changes does not reach its siblings. The lists kept between calls are shared static
 * state.
 */
#include "engine/ui/UITraversal.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiKind.h"

namespace Engine {

namespace {

// Adds a parent before its children, which gives the scene order that settles ties later. An
// inactive object ends the search of its whole subtree.
void FindSortingCanvases(Object& object, std::vector<Canvas*>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* canvas = UiKind::FindEnabled<Canvas>(object, UiKind::Canvas);
        canvas && canvas->IsSortingCanvas())
        out.push_back(canvas);
    for (Object* child : object.Children()) FindSortingCanvases(*child, out);
}

void ApplyGroup(const Object& object, UIDrawContext& context) {
    if (!(object.KindBits() & UiKind::CanvasGroup)) return;
    for (const auto& component : object.Components()) {
        if (!(component->KindBits() & UiKind::CanvasGroup)) continue;
        auto* group = static_cast<CanvasGroup*>(component.get());
        if (!group->Enabled() || group->IsDestroying()) continue;
        // A group normally narrows what it inherits: alpha 0.5 under 0.5 becomes 0.25. One that
        // ignores its parents replaces the three values, so here it stays 0.5.
        if (group->IgnoreParentGroups()) {
            context.alpha = group->Alpha();
            context.interactable = group->Interactable();
            context.blocksRaycasts = group->BlocksRaycasts();
        } else {
            context.alpha *= group->Alpha();
            context.interactable = context.interactable && group->Interactable();
            context.blocksRaycasts = context.blocksRaycasts && group->BlocksRaycasts();
        }
    }
}

void WalkObject(Object& object, UIDrawContext context, UIVisitor& visitor, bool isRoot) {
    if (!object.ActiveInHierarchy()) return;
    // The root is the sorting canvas whose turn it is; without this exception it would be skipped
    // as a nested one.
    if (!isRoot) {
        if (auto* canvas = UiKind::FindEnabled<Canvas>(object, UiKind::Canvas);
            canvas && canvas->IsSortingCanvas())
            return;  // own turn
    }
    ApplyGroup(object, context);
    Graphic* graphic = UiKind::FindEnabled<Graphic>(object, UiKind::Graphic);
    Mask* mask = UiKind::FindEnabled<Mask>(object, UiKind::Mask);
    if (mask) {
        visitor.BeginMask(*mask, graphic, context);
        UIDrawContext inner = context;
        // The mask and its graphic get the outer depth, and just the children count one more open
        // mask.
        inner.maskDepth += 1;
        for (std::size_t i = 0; i < object.Children().size(); ++i)
            WalkObject(*object.Children()[i], inner, visitor, false);
        visitor.EndMask(*mask, graphic, context);
        return;
    }
    if (graphic) visitor.VisitGraphic(*graphic, context);
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        WalkObject(*object.Children()[i], context, visitor, false);
}

}  // namespace

void UITraversal::SortingCanvases(Scene& scene, std::vector<Canvas*>& out) {
    // Finding them walks the whole scene; the set only changes with the scene's structure.
    static Scene* cachedScene = nullptr;
    static std::uint64_t cachedVersion = 0;
    static std::vector<Canvas*> cached;
    if (cachedScene != &scene || cachedVersion != Object::StructureVersion()) {
        cached.clear();
        for (Object* root : scene.Roots()) FindSortingCanvases(*root, cached);
        cachedScene = &scene;
        cachedVersion = Object::StructureVersion();
    }
    out.assign(cached.begin(), cached.end());
    // Sorted on each call, even from the cache, so a changed sorting order shows without a new
    // structure version. The stable sort keeps equal orders in scene order.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
}

void UITraversal::Walk(Scene& scene, UIVisitor& visitor) {
    // Reused lists: the renderer walks every frame and should not allocate doing it.
    static std::vector<Canvas*> canvases;
    // A visitor must not start another Walk, which would refill these lists while the outer one is
    // using them.
    static std::vector<Object*> chain;
    SortingCanvases(scene, canvases);
    for (Canvas* canvas : canvases) {
        UIDrawContext context;
        context.canvas = canvas;
        context.sortingOrder = canvas->EffectiveSortingOrder();
        // Groups and masks above a nested sorting canvas still apply to it.
        Object& object = canvas->GetObject();
        chain.clear();
        // The parents are collected from the nearest up but applied from the top down, because a
        // group that ignores its parents must override what the outer ones set. The canvas's own
        // group is left to WalkObject.
        for (Object* p = object.Parent(); p; p = p->Parent()) chain.push_back(p);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            ApplyGroup(**it, context);
            if (UiKind::FindEnabled<Mask>(**it, UiKind::Mask)) context.maskDepth += 1;
        }
        visitor.BeginCanvas(*canvas, context);
        WalkObject(object, context, visitor, true);
        visitor.EndCanvas(*canvas);
    }
}

}  // namespace Engine
