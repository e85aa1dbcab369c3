#pragma once
// ScrollRect: a scroll view. Dragging moves the content rectangle inside the viewport; on release it
// keeps moving with the drag's velocity, slowing down by the deceleration rate per second, and an
// elastic view springs back when pulled past its ends; the mouse wheel scrolls it too (never past the
// ends). normalizedPosition is 0..1 (0 = bottom/left).
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<Object> content;
    Ref<Object> viewport;  // null: this object's own rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, about
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60.0f;  // units per wheel step
    Event<glm::vec2> onValueChanged;  // normalized position

    glm::vec2 Velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool IsDragging() const { return dragging_; }
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event, glm::vec2 delta) override;
    void RemapReferences(const CloneMap& map) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    Object* View() const;
    // How far the content sits past the allowed range if moved by delta (viewport local units).
    glm::vec2 Offset(glm::vec2 delta) const;
    glm::vec2 PointerInView(const PointerEventData& event) const;
    void SetContentPosition(glm::vec2 position);

    bool dragging_ = false;
    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 prevPosition_{0.0f};
    glm::vec2 springVelocity_{0.0f};
    glm::vec2 lastNormalized_{-1.0f};
};

}  // namespace Engine
