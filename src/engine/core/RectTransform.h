#pragma once
// RectTransform: where an object sits. Every object has one. Its rectangle is placed in the parent's
// rectangle by anchors (fractions of the parent's size), a pivot (the rectangle's own origin, as a
// fraction of its size), the pivot's offset from the anchors (anchored position) and a size delta (the
// size beyond what the anchors span). On top come z, Euler rotation (degrees, applied z, then x, then y)
// and scale. Local units are reference pixels inside a canvas; the scene's root canvas is scaled so
// that one world unit is 100 of them. World matrices are cached and recomputed on demand.
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Rect.h"

namespace Engine {

class Object;

class RectTransform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    explicit RectTransform(Object& owner) : owner_(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    // Copies the placement values (not the owner) from another transform.
    void CopyValuesFrom(const RectTransform& other);

    Object& GetObject() const { return *owner_; }

    // --- Rectangle placement ---
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return pivot_; }
    // Moves the rectangle around the pivot's place (the anchored position is kept, as editors do).
    void SetPivot(glm::vec2 value);
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec3 AnchoredPosition3D() const { return {anchoredPosition_, z_}; }
    void SetAnchoredPosition3D(glm::vec3 value);
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 value);
    // Offsets of the rectangle's corners from the anchor corners (lower-left and upper-right).
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Stretch over the whole parent: anchors (0,0)-(1,1), no offsets.
    void StretchToParent();

    // The rectangle in local units, relative to the pivot (x, y is its lower-left corner).
    Rect GetRect() const;
    // The resolved width and height.
    glm::vec2 Size() const;
    // Sets the size delta so that the resolved size along one axis, or both, becomes the given value.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(glm::vec2 size);

    // --- Local frame ---
    // The pivot's place in the parent's local frame (derived from the anchors and anchored position).
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(glm::vec3 value);
    glm::vec3 LocalEulerAngles() const { return euler_; }
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::quat LocalRotation() const;
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalScale() const { return scale_; }
    void SetLocalScale(glm::vec3 value);
    glm::mat4 LocalMatrix() const;

    // --- World ---
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    // World rotation as Euler degrees in 0..360, same axis order as the local angles.
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    // Approximate world scale (the length of each world axis).
    glm::vec3 LossyScale() const;

    // Point and vector conversion between this frame and the world.
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformVector(glm::vec3 local) const;
    glm::vec3 InverseTransformVector(glm::vec3 world) const;
    // Directions ignore scale.
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;

    // Corners of the rectangle: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> LocalCorners() const;
    std::array<glm::vec3, 4> WorldCorners() const;

    // Euler conversion shared with tweens: angles (degrees) to a rotation and back (0..360).
    static glm::quat EulerToQuat(glm::vec3 degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

  private:
    friend class Object;
    glm::vec2 AnchorReference() const;  // where the anchors put the pivot, in the parent's frame
    void MarkWorldDirty();
    void MarkChildrenDirty();
    void PlacementChanged();  // own local matrix changed
    void SizeChanged();       // own rectangle changed (children follow)

    Object* owner_;
    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    float z_ = 0.0f;
    glm::vec3 euler_{0.0f};
    glm::vec3 scale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
};

}  // namespace Engine
