#pragma once
// PointerEventData: what a tap target is told about one pointer: where it is and was pressed (reference
// pixels, top-left origin), what it pressed, and whether it turned into a drag.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace Engine {

class Object;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // now
    glm::vec2 pressPosition{0.0f};  // where it went down
    glm::vec2 delta{0.0f};          // moved since the last event
    glm::vec3 worldPosition{0.0f};  // position in world units
    Ref<Object> hit;                // the topmost tap target under the pointer when it went down / now
    Ref<Object> pointerPress;       // the object taking the press (down/up/click handler)
    Ref<Object> pointerDrag;        // the object taking the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;  // a handler may mark the event used
};

}  // namespace Engine
