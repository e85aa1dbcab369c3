/*
 * Sets a rectangle's offsets so that it reaches the screen's edges from inside a smaller parent.
 * Each late update measures the gaps between parent and screen in reference pixels, then converts
 * them to the parent's own pixels.
 */
#include "ui/forms/UIAdaptWholeScreen.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace Tarnwick::UI {

void UIAdaptWholeScreen::Awake() {
    LateUpdate();
}

void UIAdaptWholeScreen::LateUpdate() {
    const Engine::Object* parent = GetObject().Parent();
    if (parent == nullptr) return;
    const Engine::RectTransform& home = parent->Rect();
    const glm::vec2 size = home.Size();
    // Both sizes are divisors below, and so is the scale, which is zero for a parent scaled to
    // nothing.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The parent's rectangle on the screen (reference pixels, y down), and its own pixels per them.
    const auto corners = home.WorldCorners();
    const glm::vec2 low = Engine::Camera::WorldToReference(corners[0]);
    const glm::vec2 high = Engine::Camera::WorldToReference(corners[2]);
    const glm::vec2 scale{std::abs(high.x - low.x) / size.x, std::abs(low.y - high.y) / size.y};
    if (scale.x <= 0.0f || scale.y <= 0.0f) return;
    const glm::vec2 screen = Engine::Camera::ScreenSize();
    // Whole pixels: a parent that covers the screen gets exactly no offset.
    const auto reach = [](float gap, float s) { return std::round(gap / s); };
    // The minimum offset is negative to grow left and down, the maximum positive to grow right and
    // up. A gap of 100 above the parent at scale 0.5 gives max.y = 200.
    const glm::vec2 min{-reach(low.x, scale.x), -reach(screen.y - low.y, scale.y)};
    const glm::vec2 max{reach(screen.x - high.x, scale.x), reach(high.y, scale.y)};
    Engine::RectTransform& rect = Rect();
    // Values are written only when they differ, so a settled cover is not set again every frame.
    if (rect.AnchorMin() != glm::vec2(0.0f) || rect.AnchorMax() != glm::vec2(1.0f)) {
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
    }
    if (rect.OffsetMin() != min) rect.SetOffsetMin(min);
    if (rect.OffsetMax() != max) rect.SetOffsetMax(max);
}

}  // namespace Tarnwick::UI
