/*
 * Turns the device's safe rectangle into anchors between 0 and 1. Each late update compares the
 * display with the one last applied and adapts again only on a difference.
 */
#include "ui/forms/UIAdaptScreenSafeArea.h"

#include <algorithm>

#include "context/GameContext.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace Tarnwick::UI {

UIAdaptScreenSafeArea::Display UIAdaptScreenSafeArea::CurrentDisplay() {
    return GameContext::Device().CurrentDisplay();
}

void UIAdaptScreenSafeArea::Awake() {
    Adapt();
}

void UIAdaptScreenSafeArea::LateUpdate() {
    if (CurrentDisplay() != applied_) Adapt();
}

void UIAdaptScreenSafeArea::Adapt() {
    _rectTrans = &Rect();
    _rectTrans->SetAnchorMin({0.0f, 0.0f});
    _rectTrans->SetAnchorMax({1.0f, 1.0f});
    _rectTrans->SetAnchoredPosition({0.0f, 0.0f});
    _rectTrans->SetSizeDelta({0.0f, 0.0f});
    const Display d = CurrentDisplay();
    // Stored before the size check, so an unusable display is warned about once, not every frame.
    applied_ = d;
    if (d.width <= 0 || d.height <= 0 || d.safeWidth <= 0 || d.safeHeight <= 0) {
        Engine::Log::Warning("UIAdaptScreenSafeArea: no usable display size; the whole screen is used");
        return;
    }
    const glm::vec2 min{std::clamp(d.x / d.width, 0.0f, 1.0f), std::clamp(d.y / d.height, 0.0f, 1.0f)};
    // The lower bound keeps max from falling below min. With height 2400, y 60 and safeHeight
    // 2220, the anchors run from 0.025 to 0.95.
    const glm::vec2 max{std::clamp((d.x + d.safeWidth) / d.width, min.x, 1.0f),
                        std::clamp((d.y + d.safeHeight) / d.height, min.y, 1.0f)};
    _rectTrans->SetAnchorMin(min);
    _rectTrans->SetAnchorMax(max);
}

}  // namespace Tarnwick::UI
