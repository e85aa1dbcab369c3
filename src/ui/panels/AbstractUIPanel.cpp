/*
 * Drives a panel through showing and hiding by keeping IsShow and the canvas group in step and
 * then handing over to the subclass's animations. Awake has to run first, since it fills the
 * canvas, group and rectangle pointers; the show, hide and sorting methods skip a canvas or group
 * that is still null.
 */
#include "ui/panels/AbstractUIPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/panels/UIManager.h"

namespace Quillon::UI {

bool AbstractUIPanel::CanInteract() const {
    return IsShow && CanvasGroup != nullptr && CanvasGroup->Interactable();
}

UIManager& AbstractUIPanel::UI() {
    return UIManager::I();
}

void AbstractUIPanel::Awake() {
    Engine::Object& object = GetObject();
    Canvas = object.GetComponent<Engine::Canvas>();
    if (Canvas == nullptr) {
        // A template without its canvas still gives a working panel.
        Engine::Log::Warning("AbstractUIPanel: {} has no canvas; one is added", object.Path());
        Canvas = object.AddComponent<Engine::Canvas>();
    }
    Canvas->SetOverrideSorting(true);
    Canvas->SetSortingLayerName("UI");
    CanvasGroup = object.GetComponent<Engine::CanvasGroup>();
    if (CanvasGroup == nullptr) CanvasGroup = object.AddComponent<Engine::CanvasGroup>();
    CanvasRect = &Canvas->Rect();
}

void AbstractUIPanel::OnShow() {
    IsShow = true;
    GetObject().SetActive(true);
    if (CanvasGroup != nullptr) {
        CanvasGroup->SetBlocksRaycasts(true);
        CanvasGroup->SetInteractable(false);
    }
    OnAnimationIn();
}

void AbstractUIPanel::OnAnimationInEnd() {
    if (CanvasGroup == nullptr) return;
    CanvasGroup->SetBlocksRaycasts(true);
    CanvasGroup->SetInteractable(true);
}

void AbstractUIPanel::OnHide(Callback callback) {
    // Cleared before the animation starts, so CanInteract is false at once and OnAnimationOutEnd
    // can tell a finished hide from a panel shown again.
    IsShow = false;
    // It keeps swallowing taps during its hide animation.
    if (CanvasGroup != nullptr) {
        CanvasGroup->SetBlocksRaycasts(true);
        CanvasGroup->SetInteractable(false);
    }
    OnAnimationOut(std::move(callback));
}

void AbstractUIPanel::OnAnimationOutEnd(Callback callback) {
    // The callback may destroy this panel, so afterwards it is reached only through self, which
    // then gives null.
    Engine::Ref<AbstractUIPanel> self(this);
    if (callback) callback();
    // A callback that showed this same panel again keeps it visible.
    if (AbstractUIPanel* alive = self.Get(); alive != nullptr && !alive->IsShow)
        alive->GetObject().SetActive(false);
}

void AbstractUIPanel::SetSortOrder(std::int32_t order) {
    SortOrder = order;
    // SortOrder is kept even without a canvas, because the manager derives the next panel's order
    // from it: 1 is followed by 6.
    if (Canvas == nullptr) return;
    Canvas->SetOverrideSorting(true);
    Canvas->SetSortingOrder(order);
}

}  // namespace Quillon::UI
