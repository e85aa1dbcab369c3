/*
 * Lowers a block by a share of its parent's extra height, checked every late update. The offset is
 * measured from the height stored in Awake, so repeated changes do not add up.
 */
#include "ui/forms/UIAdaptTallScreen.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace Tarnwick::UI {

float UIAdaptTallScreen::Drop(float parentHeight, float share) {
    // A parent 2340 tall with share 0.5 gives (2340 - 1920) * 0.5 = 210.
    return std::max(0.0f, parentHeight - Engine::Camera::kReferenceHeight) * share;
}

void UIAdaptTallScreen::Awake() {
    home_ = Rect().AnchoredPosition().y;
    applied_ = 0.0f;
    LateUpdate();
}

void UIAdaptTallScreen::LateUpdate() {
    const Engine::Object* parent = GetObject().Parent();
    if (parent == nullptr) return;
    const float drop = Drop(parent->Rect().Size().y, share);
    if (drop == applied_) return;
    applied_ = drop;
    // Only the height: a right-to-left language may have mirrored the block sideways.
    Rect().SetAnchoredPosition({Rect().AnchoredPosition().x, home_ - drop});
}

}  // namespace Tarnwick::UI
