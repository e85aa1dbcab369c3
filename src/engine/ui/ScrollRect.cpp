/*
 * Scrolls content by changing its anchored position in answer to drags, the wheel and per-frame
 * motion. Offset is the shared core: it measures the content in the view's frame and returns the
 * correction that brings a proposed move back into range, zero when nothing needs correcting.
 * OnBeginDrag stores the starting points OnDrag measures from; LateUpdate estimates velocity
 * during the drag and spends it after release. LateUpdate also reports changes, so several moves
 * within one frame give a single onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// Pulling content past an end moves it less and less, up to about a view's length.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // A pull of 100 in a view of 400 gives about 48. The result approaches viewSize but does not
    // reach it, and keeps the sign of the pull.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the usual "smooth damp").
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when the smooth time is zero. The caller must hand the same velocity back
    // on the next step for the motion to stay continuous.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0.0f;
    }
    return result;
}

struct Bounds {
    glm::vec2 min{0.0f}, max{0.0f};
};

// The content's corners in the view's frame.
Bounds ContentInView(Object& view, Object& content) {
    // Inverted extremes, so the first corner replaces both. Taking min and max over the corners
    // also gives a proper box for rotated content.
    Bounds b{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (const glm::vec3& corner : content.Rect().WorldCorners()) {
        const glm::vec2 p = glm::vec2(view.Rect().InverseTransformPoint(corner));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}
}  // namespace

Object* ScrollRect::View() const {
    // Falls back to the own object, so callers need no null check.
    Object* v = viewport.Get();
    return v ? v : &GetObject();
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    Object* c = content.Get();
    if (!c) return glm::vec2(0.0f);
    Object* view = View();
    const Engine::Rect viewRect = view->Rect().GetRect();
    Bounds b = ContentInView(*view, *c);
    // Content smaller than the view gets the view's size around its pivot, so it rests aligned.
    const glm::vec2 contentSize = b.max - b.min;
    const glm::vec2 pivot = c->Rect().Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 500 high, content 300 high and pivot y 1, the spare 200 goes below the
        // content, which then rests at the top. After this the box is at least as large as the
        // view, so it cannot leave gaps at both ends.
        const float excess = viewRect.Size()[axis] - contentSize[axis];
        if (excess > 0.0f) {
            b.min[axis] -= excess * pivot[axis];
            b.max[axis] += excess * (1.0f - pivot[axis]);
        }
    }
    glm::vec2 offset{0.0f};
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        // The move is tried on the box only; the content itself stays put, so callers can test a
        // position before applying it.
        const float min = b.min[axis] + delta[axis], max = b.max[axis] + delta[axis];
        if (min > viewRect.Min()[axis])
            offset[axis] = viewRect.Min()[axis] - min;
        else if (max < viewRect.Max()[axis])
            offset[axis] = viewRect.Max()[axis] - max;
        // Rounding through the world transforms leaves specks; they are not worth a spring.
        if (std::abs(offset[axis]) < 0.01f) offset[axis] = 0.0f;
    }
    return offset;
}

glm::vec2 ScrollRect::PointerInView(const PointerEventData& event) const {
    // Measured in the view's frame because the content's own frame moves during the drag.
    return glm::vec2(View()->Rect().InverseTransformPoint(Camera::ReferenceToWorld(event.position)));
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    Object* c = content.Get();
    if (!c) return;
    glm::vec2 current = c->Rect().AnchoredPosition();
    // A locked axis keeps its present coordinate, whatever the caller computed.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->Rect().SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!IsActiveAndEnabled() || !content.Get()) return;
    dragging_ = true;
    pointerStart_ = PointerInView(event);
    contentStart_ = content->Rect().AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || !content.Get()) return;
    const glm::vec2 pointerDelta = PointerInView(event) - pointerStart_;
    // Computed from the drag's start rather than from the last event, so rubber-band corrections
    // do not pile up.
    glm::vec2 position = contentStart_ + pointerDelta;
    // Pulled past an end: clamp, then (elastic) give back a rubber-band part of the pull.
    const glm::vec2 offset = Offset(position - content->Rect().AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const glm::vec2 viewSize = View()->Rect().Size();
        for (int axis = 0; axis < 2; ++axis) {
            // The offset points back into range, so subtracting its damped part leaves the content
            // that far outside: a pull of 100 in a view of 400 shows about 48.
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, so LateUpdate can let the content glide on.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData&, glm::vec2 delta) {
    Object* c = content.Get();
    if (!IsActiveAndEnabled() || !c) return;
    // Wheel up shows what is above: the content moves down. A wheel on a horizontal-only view scrolls it.
    glm::vec2 step{delta.x, -delta.y};
    if (!vertical && horizontal && step.x == 0.0f) step.x = step.y;
    glm::vec2 position = c->Rect().AnchoredPosition() + step * scrollSensitivity;
    if (movementType != MovementType::Unrestricted)
        position += Offset(position - c->Rect().AnchoredPosition());
    // Ends any glide or spring under way, which would otherwise carry the content on from the
    // wheel's position.
    velocity_ = glm::vec2(0.0f);
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    Object* c = content.Get();
    if (!c) return;
    // Real time, so scrolling keeps working while game time is slowed or stopped. A zero step is
    // skipped because the velocity estimate divides by it.
    const float dt = Time::UnscaledDeltaTime();
    if (dt <= 0.0f) return;
    const glm::vec2 offset = Offset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = c->Rect().AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Decided per axis: one can spring back while the other still glides.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // The target is the nearest position in range, worked out anew each frame.
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, a speed of 600
                // falls to 81 after one second.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += Offset(position - c->Rect().AnchoredPosition());
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        const glm::vec2 newVelocity = (c->Rect().AnchoredPosition() - prevPosition_) / dt;
        // Blends in part of the newest speed, 16% at dt 0.016, which evens out jitter. Holding
        // still before release lets the velocity fade, so the content does not fly off.
        velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    // Recorded outside drags too, so a new drag's first estimate compares against the previous
    // frame.
    prevPosition_ = c->Rect().AnchoredPosition();
    const glm::vec2 normalized = NormalizedPosition();
    if (normalized != lastNormalized_) {
        lastNormalized_ = normalized;
        onValueChanged.Invoke(normalized);
    }
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    Object* c = content.Get();
    if (!c) return glm::vec2(0.0f);
    Object* view = View();
    const Engine::Rect viewRect = view->Rect().GetRect();
    const Bounds b = ContentInView(*view, *c);
    glm::vec2 result{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        // With 1500 of content in a view of 500, 1000 is hidden; a content edge 250 below the
        // view's edge gives 0.25. Content pulled past an end gives values outside 0..1.
        const float hidden = (b.max[axis] - b.min[axis]) - viewRect.Size()[axis];
        if (hidden <= 0.0f)
            result[axis] = (viewRect.Min()[axis] > b.min[axis]) ? 1.0f : 0.0f;
        else
            result[axis] = (viewRect.Min()[axis] - b.min[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    Object* c = content.Get();
    if (!c) return;
    Object* view = View();
    const Engine::Rect viewRect = view->Rect().GetRect();
    const Bounds b = ContentInView(*view, *c);
    glm::vec2 anchored = c->Rect().AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (b.max[axis] - b.min[axis]) - viewRect.Size()[axis];
        if (hidden <= 0.0f) continue;
        // The inverse of NormalizedPosition: find where the content's lower edge should be, then
        // shift by the difference. Axes whose content fits are left alone.
        const float wantedMin = viewRect.Min()[axis] - std::clamp(position[axis], 0.0f, 1.0f) * hidden;
        anchored[axis] += wantedMin - b.min[axis];
    }
    // Bypasses SetContentPosition, so code can also place an axis that dragging cannot move.
    c->Rect().SetAnchoredPosition(anchored);
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    glm::vec2 p = NormalizedPosition();
    p.y = value;
    SetNormalizedPosition(p);
}

}  // namespace Engine
