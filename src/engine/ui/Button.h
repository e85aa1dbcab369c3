#pragma once
// Button: a control that raises onClick when tapped (down and up on it without a drag) while it is
// interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
  public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& event) override;
    // A click from code (scripts, the solution replay), as if tapped; nothing when not interactable.
    void Press();
};

}  // namespace Engine
