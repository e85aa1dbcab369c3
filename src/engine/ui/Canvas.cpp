/*
 * Works out a canvas's place by walking up its parents on every call, with nothing cached, and
 * uses it to settle the sorting order and whether the rectangle is fitted to the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/ui/UiKind.h"

namespace Engine {

namespace {
Canvas* ParentCanvas(const Object& object) {
    // Starts at the parent, so a canvas never finds itself.
    for (Object* p = object.Parent(); p; p = p->Parent()) {
        if (auto* canvas = UiKind::FindEnabled<Canvas>(*p, UiKind::Canvas)) return canvas;
    }
    return nullptr;
}
}  // namespace

std::uint32_t Canvas::KindBits() const {
    return UiKind::Canvas;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(GetObject()) == nullptr;
}

int Canvas::EffectiveSortingOrder() const {
    // Climbs to the nearest sorting canvas: a nested one with order 5 and no override, under a
    // root with order 2, draws with 2.
    const Canvas* canvas = this;
    while (canvas && !canvas->IsSortingCanvas()) canvas = ParentCanvas(canvas->GetObject());
    return canvas ? canvas->sortingOrder_ : sortingOrder_;
}

Canvas* Canvas::RootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = ParentCanvas(canvas->GetObject())) canvas = parent;
    return canvas;
}

void Canvas::SetFitsScreen(bool on) {
    fitsScreen_ = on;
    if (on && IsActiveAndEnabled()) FitToScreen();
}

void Canvas::FitToScreen() {
    // Any parent object, even one without a canvas, rules fitting out.
    if (!fitsScreen_ || !IsRootCanvas() || GetObject().Parent()) return;
    RectTransform& rect = Rect();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(Camera::ScreenSize());
    rect.SetAnchoredPosition3D({0.0f, 0.0f, 0.0f});
    rect.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    const float s = 1.0f / Camera::kPixelsPerUnit;
    rect.SetLocalScale({s, s, s});
}

void Canvas::Awake() {
    FitToScreen();
}
void Canvas::OnEnable() {
    FitToScreen();
}
void Canvas::OnTransformParentChanged() {
    FitToScreen();
}

}  // namespace Engine
