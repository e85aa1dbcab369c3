#pragma once
// Pointer handler interfaces: a component that wants taps derives from the ones it needs. A pointer
// event goes to the nearest component implementing the interface on the topmost tap target under the
// pointer or up its ancestors (so a label inside a button does not steal the button's click).
#include <cstdint>
#include <string_view>

#include "engine/input/PointerEventData.h"

namespace Engine {

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// Down and up on the same target, without a drag in between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

// The mouse wheel over the object (delta in wheel steps: y > 0 scrolls the content down into view
// from above, as wheels do).
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event, glm::vec2 delta) = 0;
};

// Keyboard focus for text fields: the selected object gets typed text and editing keys.
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace Engine

namespace Engine {

enum class Key : std::uint8_t;

// Editing input for the selected object: typed text, and keys (return true to take the key, so the
// rest of the game does not see it this frame; a text field takes Escape to cancel editing).
class ITextEditHandler {
  public:
    virtual ~ITextEditHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual bool OnKeyDown(Key key) = 0;
};

}  // namespace Engine
