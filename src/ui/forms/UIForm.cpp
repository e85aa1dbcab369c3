/*
 * Runs a form's show and hide cycle around overridable animations. OnShow and OnHide start an
 * animation, and the matching end method settles the final state, so an override has to reach that
 * end method, as FadeUIForm does when its fade completes.
 */
#include "ui/forms/UIForm.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarnwick::UI {

void UIForm::Awake() {
    Canvas = GetComponent<Engine::Canvas>();
    if (Canvas == nullptr) {
        // A form template without its canvas still draws in its own order rather than with its root.
        Engine::Log::Warning("UIForm: {} has no Canvas; one is added", TypeName());
        Canvas = GetObject().AddComponent<Engine::Canvas>();
    }
    // Without the override the form's own sorting order would not take effect.
    Canvas->SetOverrideSorting(true);
    Canvas->SetSortingLayerName("UI");
    CanvasGroup = GetComponent<Engine::CanvasGroup>();
    if (CanvasGroup == nullptr) {
        Engine::Log::Warning("UIForm: {} has no CanvasGroup; one is added", TypeName());
        CanvasGroup = GetObject().AddComponent<Engine::CanvasGroup>();
    }
    RectTransform = &Rect();
}

void UIForm::SetGroup(bool blocksRaycasts, bool interactable) {
    if (CanvasGroup == nullptr) return;
    CanvasGroup->SetBlocksRaycasts(blocksRaycasts);
    CanvasGroup->SetInteractable(interactable);
}

void UIForm::OnShow() {
    IsOnShow = true;
    GetObject().SetActive(true);  // wakes a form made inactive, which takes its parts now
    // During the animation the form still catches taps, keeping them from what lies beneath, but
    // its controls do not respond yet.
    SetGroup(true, false);
    OnAnimationIn();
}

void UIForm::OnAnimationInEnd() {
    SetGroup(true, true);
}

void UIForm::OnHide(bool destroy) {
    IsOnShow = false;
    // Controls go dead at once, while the form keeps blocking taps until the animation ends.
    SetGroup(true, false);
    OnAnimationOut(destroy);
}

void UIForm::OnAnimationOutEnd(bool destroy) {
    if (destroy) GetObject().Destroy();
    SetGroup(false, false);
    GetObject().SetActive(false);
}

void UIForm::SetSortOrder(std::int32_t order) {
    SortOrder = order;
    // The order may be set before Awake has stored the canvas.
    if (Canvas == nullptr) Canvas = GetComponent<Engine::Canvas>();
    if (Canvas != nullptr) Canvas->SetSortingOrder(order);
}

}  // namespace Tarnwick::UI
