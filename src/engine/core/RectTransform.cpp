/*
 * Places a rectangle relative to its parent and converts between local and world space. Anchors,
 * pivot, anchored position, size delta, Euler angles and scale are the stored values; sizes and
 * local positions are derived from them on demand, asking the parent where needed. Setters skip
 * equal values in most cases, then mark the cached world matrix of this node and its subtree as
 * stale. LocalToWorld rebuilds it on the next read, parents first.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Object.h"

namespace Engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // -90 becomes 270. A tiny negative angle can round to 360 when shifted, which the next line
    // turns into 0.
    if (r < 0.0f) r += 360.0f;
    if (r >= 359.99995f) r = 0.0f;
    return r;
}
}  // namespace

void RectTransform::CopyValuesFrom(const RectTransform& other) {
    anchorMin_ = other.anchorMin_;
    anchorMax_ = other.anchorMax_;
    pivot_ = other.pivot_;
    anchoredPosition_ = other.anchoredPosition_;
    sizeDelta_ = other.sizeDelta_;
    z_ = other.z_;
    euler_ = other.euler_;
    scale_ = other.scale_;
    // The owner and the cached matrix stay this object's own, so the matrix is marked stale once
    // all values are in.
    SizeChanged();
}

// --- Change tracking ---

void RectTransform::MarkWorldDirty() {
    // A clean node always has a clean parent (computing it cleans the chain), so a dirty node's
    // subtree is dirty already and the walk can stop there.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Object* child : owner_->Children()) child->Rect().MarkWorldDirty();
}

void RectTransform::MarkChildrenDirty() {
    // Reaches the children even when this node was already dirty and MarkWorldDirty returned at
    // once.
    for (Object* child : owner_->Children()) child->Rect().MarkWorldDirty();
}

void RectTransform::PlacementChanged() {
    // For position, rotation and scale: matrices go stale, but the rectangle's size is untouched,
    // so layout listeners are not told.
    MarkWorldDirty();
}

void RectTransform::SizeChanged() {
    // For anchors, pivot and size: children place themselves by this rectangle, and layout
    // listeners on the owner or its parent must hear of it.
    MarkWorldDirty();
    MarkChildrenDirty();
    owner_->NotifyRectChanged();
}

// --- Rectangle placement ---

void RectTransform::SetAnchorMin(glm::vec2 value) {
    if (anchorMin_ == value) return;
    anchorMin_ = value;
    SizeChanged();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    if (anchorMax_ == value) return;
    anchorMax_ = value;
    SizeChanged();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    SizeChanged();
}

void RectTransform::SetPivot(glm::vec2 value) {
    if (pivot_ == value) return;
    pivot_ = value;
    SizeChanged();  // the rectangle moves around the pivot, so children move too
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    if (anchoredPosition_ == value) return;
    anchoredPosition_ = value;
    PlacementChanged();
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 value) {
    if (anchoredPosition_ == glm::vec2(value) && z_ == value.z) return;
    anchoredPosition_ = glm::vec2(value);
    z_ = value.z;
    PlacementChanged();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    if (sizeDelta_ == value) return;
    sizeDelta_ = value;
    SizeChanged();
}

glm::vec2 RectTransform::OffsetMin() const {
    // With anchored position 10, size 100 and pivot 0.5 the offsets are -40 and 60.
    return anchoredPosition_ - sizeDelta_ * pivot_;
}
glm::vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // Moves the minimum edges while the maximum ones stay. From offsets -40 and 60 with pivot 0.5,
    // setting -20 shrinks the size from 100 to 80 and moves the anchored position from 10 to 20,
    // so the maximum is still 60.
    const glm::vec2 offset = value - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (glm::vec2(1.0f) - pivot_);
    SizeChanged();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    // The mirror case: from -40 and 60, setting 80 grows the size to 120 and moves the position
    // from 10 to 20, leaving the minimum at -40.
    const glm::vec2 offset = value - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    SizeChanged();
}

void RectTransform::StretchToParent() {
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    anchoredPosition_ = {0.0f, 0.0f};
    sizeDelta_ = {0.0f, 0.0f};
    SizeChanged();
}

glm::vec2 RectTransform::Size() const {
    const Object* parent = owner_->Parent();
    // Without a parent the anchors have nothing to stretch over. Otherwise the size delta is added
    // to the anchored share of the parent: 800 wide, anchors 0.25 and 0.75, delta -20 gives 380.
    // Stretched parents are resolved recursively, with no caching.
    if (!parent || anchorMin_ == anchorMax_) return sizeDelta_;
    return sizeDelta_ + (anchorMax_ - anchorMin_) * parent->Rect().Size();
}

Rect RectTransform::GetRect() const {
    const glm::vec2 size = Size();
    // Local space has its origin at the pivot, so 100 x 100 with a centred pivot starts at -50,
    // -50.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Object* parent = owner_->Parent();
    const float parentSize = parent ? parent->Rect().Size()[i] : 0.0f;
    glm::vec2 delta = sizeDelta_;
    // Solves Size for the delta on one axis: 380 under an 800 wide parent with anchors 0.25 and
    // 0.75 needs -20. The other axis keeps its delta.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetSize(glm::vec2 size) {
    const Object* parent = owner_->Parent();
    const glm::vec2 parentSize = parent ? parent->Rect().Size() : glm::vec2(0.0f);
    SetSizeDelta(size - parentSize * (anchorMax_ - anchorMin_));
}

// --- Local frame ---

glm::vec2 RectTransform::AnchorReference() const {
    const Object* parent = owner_->Parent();
    if (!parent) return {0.0f, 0.0f};
    const Rect parentRect = parent->Rect().GetRect();
    // The pivot chooses a point between the two anchors, which is then placed in the parent's
    // rectangle. For an 800 wide parent with a centred pivot, anchors 0 and 1 with pivot 0.5 give
    // x = 0, while both anchors at 1 give x = 400.
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.Min() + parentRect.Size() * anchor;
}

glm::vec3 RectTransform::LocalPosition() const {
    return {AnchorReference() + anchoredPosition_, z_};
}

void RectTransform::SetLocalPosition(glm::vec3 value) {
    // The inverse of LocalPosition: the stored value is the distance from the anchor point, so
    // that point is taken off first.
    SetAnchoredPosition3D({glm::vec2(value) - AnchorReference(), value.z});
}

void RectTransform::SetLocalEulerAngles(glm::vec3 degrees) {
    if (euler_ == degrees) return;
    euler_ = degrees;
    PlacementChanged();
}

glm::quat RectTransform::LocalRotation() const {
    return EulerToQuat(euler_);
}

void RectTransform::SetLocalRotation(const glm::quat& rotation) {
    // Only Euler angles are stored, so the angles read back may differ from those that built the
    // quaternion while describing the same rotation.
    SetLocalEulerAngles(QuatToEuler(rotation));
}

void RectTransform::SetLocalScale(glm::vec3 value) {
    if (scale_ == value) return;
    scale_ = value;
    PlacementChanged();
}

glm::mat4 RectTransform::LocalMatrix() const {
    // Points are scaled first, then rotated, then moved. Rotation and scale are skipped when they
    // would change nothing.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), LocalPosition());
    if (euler_ != glm::vec3(0.0f)) m *= glm::mat4_cast(LocalRotation());
    if (scale_ != glm::vec3(1.0f)) m = glm::scale(m, scale_);
    return m;
}

// --- World ---

const glm::mat4& RectTransform::LocalToWorld() const {
    if (worldDirty_) {
        const Object* parent = owner_->Parent();
        // The recursion refreshes the parents first, which keeps the rule that a clean node has a
        // clean parent. The returned reference is to the cache, so copy it if it must outlive
        // later changes.
        world_ = parent ? parent->Rect().LocalToWorld() * LocalMatrix() : LocalMatrix();
        worldDirty_ = false;
    }
    return world_;
}

glm::mat4 RectTransform::WorldToLocal() const {
    // Inverted anew on each call. It needs a nonzero scale on every axis up the chain, as a
    // flattened matrix has no inverse.
    return glm::inverse(LocalToWorld());
}

glm::vec3 RectTransform::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

void RectTransform::SetPosition(glm::vec3 world) {
    const Object* parent = owner_->Parent();
    SetLocalPosition(parent ? parent->Rect().InverseTransformPoint(world) : world);
}

glm::quat RectTransform::Rotation() const {
    glm::quat q = LocalRotation();
    // Built from the local rotations instead of the matrix, so scale along the chain cannot
    // distort it.
    for (const Object* p = owner_->Parent(); p; p = p->Parent()) q = p->Rect().LocalRotation() * q;
    return q;
}

void RectTransform::SetRotation(const glm::quat& world) {
    const Object* parent = owner_->Parent();
    // Cancels the parent's world rotation, so that parent times local gives the requested one.
    SetLocalRotation(parent ? glm::inverse(parent->Rect().Rotation()) * world : world);
}

glm::vec3 RectTransform::EulerAngles() const {
    return QuatToEuler(Rotation());
}
void RectTransform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 RectTransform::LossyScale() const {
    const glm::mat4& m = LocalToWorld();
    // The lengths of the matrix axes, so a sign is lost: a scale of -2 reads as 2.
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

glm::vec3 RectTransform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 RectTransform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}
glm::vec3 RectTransform::TransformVector(glm::vec3 local) const {
    // The zero in w drops the translation but keeps rotation and scale, as suits an offset rather
    // than a point.
    return glm::vec3(LocalToWorld() * glm::vec4(local, 0.0f));
}
glm::vec3 RectTransform::InverseTransformVector(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 0.0f));
}
glm::vec3 RectTransform::TransformDirection(glm::vec3 local) const {
    // Rotation alone, so the length of the input is kept.
    return Rotation() * local;
}
glm::vec3 RectTransform::InverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(Rotation()) * world;
}

std::array<glm::vec3, 4> RectTransform::LocalCorners() const {
    const Rect r = GetRect();
    // Starts at the minimum corner and goes up the y axis first, which is clockwise when y points
    // up.
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.y + r.height, 0.0f),
            glm::vec3(r.x + r.width, r.y + r.height, 0.0f), glm::vec3(r.x + r.width, r.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    auto corners = LocalCorners();
    const glm::mat4& m = LocalToWorld();
    for (auto& c : corners) c = glm::vec3(m * glm::vec4(c, 1.0f));
    return corners;
}

// --- Euler angles: z first, then x, then y (q = qy * qx * qz) ---

glm::quat RectTransform::EulerToQuat(glm::vec3 degrees) {
    const glm::quat qx = glm::angleAxis(degrees.x * kDegToRad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(degrees.y * kDegToRad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(degrees.z * kDegToRad, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 RectTransform::QuatToEuler(const glm::quat& rotation) {
    // For R = Ry * Rx * Rz: m[2][1] (row 1, column 2) = -sin x; the rest follows per branch.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm is column-major: m[col][row].
    const float sx = -m[2][1];
    float x, y, z;
    // Near x = 90 or -90 both arguments of each atan2 approach zero and the angles become noise.
    // The limit is reached at about 89.74 degrees.
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(std::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        x = sx > 0 ? 1.5707963267948966f : -1.5707963267948966f;
        // Here y and z turn about the same axis, so only their combination can be recovered: x 90,
        // y 30, z 10 comes back as 90, 20, 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // Each angle lands in 0 to 360, so an x of -30 is reported as 330.
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

}  // namespace Engine
