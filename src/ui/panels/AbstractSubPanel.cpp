/*
 * Runs a sub-panel's show and hide cycle: OnShow and OnHide set IsShow and the canvas group, then
 * start the subclass's animation, whose end handler finishes the step.
 */
#include "ui/panels/AbstractSubPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/panels/UIManager.h"

namespace Quillon::UI {

bool AbstractSubPanel::CanInteract() const {
    return IsShow && CanvasGroup != nullptr && CanvasGroup->Interactable();
}

UIManager& AbstractSubPanel::UI() {
    return UIManager::I();
}

void AbstractSubPanel::Awake() {
    CanvasGroup = GetObject().GetComponent<Engine::CanvasGroup>();
    if (CanvasGroup == nullptr) CanvasGroup = GetObject().AddComponent<Engine::CanvasGroup>();
}

void AbstractSubPanel::OnShow() {
    IsShow = true;
    GetObject().SetActive(true);
    if (CanvasGroup != nullptr) {
        CanvasGroup->SetBlocksRaycasts(true);
        // Taps are swallowed but not taken until OnAnimationInEnd, so CanInteract stays false
        // during the show animation.
        CanvasGroup->SetInteractable(false);
    }
    OnAnimationIn();
}

void AbstractSubPanel::OnAnimationInEnd() {
    if (CanvasGroup == nullptr) return;
    CanvasGroup->SetBlocksRaycasts(true);
    CanvasGroup->SetInteractable(true);
}

void AbstractSubPanel::OnHide(Callback callback) {
    IsShow = false;
    if (CanvasGroup != nullptr) {
        CanvasGroup->SetBlocksRaycasts(true);
        CanvasGroup->SetInteractable(false);
    }
    OnAnimationOut(std::move(callback));
}

void AbstractSubPanel::OnAnimationOutEnd(Callback callback) {
    // The callback may destroy this sub-panel or show it again: self then gives null, or IsShow is
    // true and the object stays active.
    Engine::Ref<AbstractSubPanel> self(this);
    if (callback) callback();
    if (AbstractSubPanel* alive = self.Get(); alive != nullptr && !alive->IsShow)
        alive->GetObject().SetActive(false);
}

}  // namespace Quillon::UI
