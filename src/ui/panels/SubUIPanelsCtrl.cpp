/*
 * Switches to the sub-panel of a given number: hides the current one, finds or makes the next,
 * records it as current and shows it.
 */
#include "ui/panels/SubUIPanelsCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/template/Template.h"

namespace Quillon::UI {

void SubUIPanelsCtrl::Show(int index) {
    if (index < 0 || index >= static_cast<int>(subPanelPrfabs.size()) || subPanelPrfabs[index] == nullptr) {
        Engine::Log::Error("SubUIPanelsCtrl: no sub-panel template number {} on {}", index,
                           GetObject().Path());
        return;
    }
    // For the number already shown, the same sub-panel is hidden and shown again; IsShow is then
    // true, so a late OnAnimationOutEnd leaves it active.
    if (AbstractSubPanel* shown = current.Get()) shown->OnHide();
    AbstractSubPanel* panel = nullptr;
    auto it = subPanels.find(index);
    if (it != subPanels.end()) panel = it->second.Get();
    // Null for a number not made yet and for a sub-panel since destroyed; both are made anew.
    if (panel == nullptr) {
        Engine::Object* made = subPanelPrfabs[index]->Instantiate(&GetObject());
        panel = made->GetComponent<AbstractSubPanel>();
        if (panel == nullptr) {
            Engine::Log::Error("SubUIPanelsCtrl: template {} has no sub-panel",
                               subPanelPrfabs[index]->Location());
            made->Destroy();
            return;
        }
        panel->SubUI = this;
        subPanels[index] = Engine::Ref<AbstractSubPanel>(panel);
    }
    current = Engine::Ref<AbstractSubPanel>(panel);
    panel->OnShow();
}

}  // namespace Quillon::UI
