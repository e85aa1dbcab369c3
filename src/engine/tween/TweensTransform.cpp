// The rectangle-transform shortcuts of Tweens: one shared property table per property, so a typed
// tween holds no heap function and checks its object's lifetime before every write.
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {

// The cast is unchecked, so object must have been stored from a RectTransform pointer, as Make
// does.
RectTransform& R(void* object) {
    return *static_cast<RectTransform*>(object);
}
// Decides from the token alone. The object pointer goes unused because it may already dangle when
// this is asked, so it must not be dereferenced here.
bool Alive(void*, std::uint64_t token) {
    return Lifetime::IsAlive(token);
}

// Each table lists get, set, alive, component count and rotation flag, in TweenProperty's order.
// Getters pad the value with zeros up to four components, and setters cut the padding off again.
// Records keep the address of a table, so the tables need static lifetime.
const TweenProperty kWorldPosition{[](void* o, glm::vec4& v) { v = glm::vec4(R(o).Position(), 0.0f); },
                                   [](void* o, const glm::vec4& v) { R(o).SetPosition(glm::vec3(v)); }, Alive,
                                   3, false};
const TweenProperty kLocalPosition{[](void* o, glm::vec4& v) { v = glm::vec4(R(o).LocalPosition(), 0.0f); },
                                   [](void* o, const glm::vec4& v) { R(o).SetLocalPosition(glm::vec3(v)); },
                                   Alive, 3, false};
const TweenProperty kAnchoredPosition{
    [](void* o, glm::vec4& v) { v = glm::vec4(R(o).AnchoredPosition(), 0.0f, 0.0f); },
    [](void* o, const glm::vec4& v) { R(o).SetAnchoredPosition(glm::vec2(v)); }, Alive, 2, false};
const TweenProperty kScale{[](void* o, glm::vec4& v) { v = glm::vec4(R(o).LocalScale(), 0.0f); },
                           [](void* o, const glm::vec4& v) { R(o).SetLocalScale(glm::vec3(v)); }, Alive, 3,
                           false};
// The two Euler tables are the ones that set the rotation flag. With Shortest, going from 350 to
// 10 degrees is then a change of 20, not of -340.
const TweenProperty kLocalEuler{[](void* o, glm::vec4& v) { v = glm::vec4(R(o).LocalEulerAngles(), 0.0f); },
                                [](void* o, const glm::vec4& v) { R(o).SetLocalEulerAngles(glm::vec3(v)); },
                                Alive, 3, true};
const TweenProperty kWorldEuler{[](void* o, glm::vec4& v) { v = glm::vec4(R(o).EulerAngles(), 0.0f); },
                                [](void* o, const glm::vec4& v) { R(o).SetEulerAngles(glm::vec3(v)); }, Alive,
                                3, true};
const TweenProperty kSize{[](void* o, glm::vec4& v) { v = glm::vec4(R(o).Size(), 0.0f, 0.0f); },
                          [](void* o, const glm::vec4& v) { R(o).SetSize(glm::vec2(v)); }, Alive, 2, false};
const TweenProperty kSizeDelta{[](void* o, glm::vec4& v) { v = glm::vec4(R(o).SizeDelta(), 0.0f, 0.0f); },
                               [](void* o, const glm::vec4& v) { R(o).SetSizeDelta(glm::vec2(v)); }, Alive, 2,
                               false};
const TweenProperty kPivot{[](void* o, glm::vec4& v) { v = glm::vec4(R(o).Pivot(), 0.0f, 0.0f); },
                           [](void* o, const glm::vec4& v) { R(o).SetPivot(glm::vec2(v)); }, Alive, 2, false};

// Common path of the typed tweens here: takes a fresh record from the manager and fills in access,
// target and end value. No start value is stored, since the tween reads it when it starts.
// Components of end outside mask are mere placeholders: MoveX passes (x, 0, 0, 0) with mask 0x1,
// so y and z are not pulled to zero.
Tween Make(RectTransform& rect, const TweenProperty& property, glm::vec4 end, std::uint8_t mask,
           float duration) {
    TweenRecord* r = nullptr;
    Tween t = TweenManager::Instance().Create(TweenRecord::Kind::Value, r);
    r->valueType = TweenRecord::ValueType::Vector;
    r->components = property.components;
    // Stores the address and not a copy, so property must outlive the record; pass one of the
    // constants above, never a local.
    r->property = &property;
    r->object = &rect;
    // Lifetime is followed through the owning object's token, which the table's alive function
    // receives later.
    r->token = rect.GetObject().LifeToken();
    // The key is the owning object and not the rect, so tweens of different properties on one
    // object share it and KillTarget on that object reaches them together.
    r->targetKey = &rect.GetObject();
    r->isRotation = property.isRotation;
    r->axisMask = mask;
    r->to = glm::dvec4(end);
    // Zero, negative and NaN durations all fail the comparison and become 0, so -0.5 is stored as
    // 0.0.
    r->duration = duration > 0.0f ? duration : 0.0;
    return t;
}

// Builds an ordinary three-axis tween first, then turns its record into a shake. The zero vector
// only fills Make's end parameter; the wobble is described by the shake fields.
Tween MakeShake(RectTransform& rect, const TweenProperty& property, float duration, glm::vec3 strength,
                int vibrato, float randomness, bool fadeOut) {
    Tween t = Make(rect, property, glm::vec4(0.0f), 0x7, duration);
    // Make returns just the handle, so the record has to be fetched again before more fields can
    // be set.
    TweenRecord* r = TweenManager::Instance().Lookup(t);
    // Has to come after Make, which copies a true flag from kLocalEuler when rotation is shaken.
    r->isRotation = false;  // a wobble around the start, never a turn the short way
    r->shake = true;
    r->shakeStrength = glm::vec4(strength, 0.0f);
    r->vibrato = vibrato;
    r->randomness = randomness;
    r->fadeOut = fadeOut;
    // Replaces the OutQuad default every new record begins with, so progress through the shake is
    // not bent by a curve.
    r->ease = Ease::Linear;
    return t;
}

// Bit n stands for component n of the vector: x is 1, y is 2 and z is 4, so kXY is 1 + 2 = 3 and
// kXYZ is 1 + 2 + 4 = 7.
constexpr std::uint8_t kX = 0x1, kY = 0x2, kZ = 0x4, kXY = 0x3, kXYZ = 0x7;

}  // namespace

Tween Tweens::Move(RectTransform& rect, glm::vec3 world, float duration) {
    return Make(rect, kWorldPosition, glm::vec4(world, 0.0f), kXYZ, duration);
}
// Only the x bit is set, so y and z keep their live values and a MoveY can run on the same rect at
// the same time.
Tween Tweens::MoveX(RectTransform& rect, float x, float duration) {
    return Make(rect, kWorldPosition, glm::vec4(x, 0.0f, 0.0f, 0.0f), kX, duration);
}
Tween Tweens::MoveY(RectTransform& rect, float y, float duration) {
    return Make(rect, kWorldPosition, glm::vec4(0.0f, y, 0.0f, 0.0f), kY, duration);
}
Tween Tweens::LocalMove(RectTransform& rect, glm::vec3 local, float duration) {
    return Make(rect, kLocalPosition, glm::vec4(local, 0.0f), kXYZ, duration);
}
Tween Tweens::LocalMoveX(RectTransform& rect, float x, float duration) {
    return Make(rect, kLocalPosition, glm::vec4(x, 0.0f, 0.0f, 0.0f), kX, duration);
}
Tween Tweens::LocalMoveY(RectTransform& rect, float y, float duration) {
    return Make(rect, kLocalPosition, glm::vec4(0.0f, y, 0.0f, 0.0f), kY, duration);
}
// The value must sit in the slot its mask bit selects: z is the third component, matching kZ.
Tween Tweens::LocalMoveZ(RectTransform& rect, float z, float duration) {
    return Make(rect, kLocalPosition, glm::vec4(0.0f, 0.0f, z, 0.0f), kZ, duration);
}
Tween Tweens::AnchorPos(RectTransform& rect, glm::vec2 position, float duration) {
    return Make(rect, kAnchoredPosition, glm::vec4(position, 0.0f, 0.0f), kXY, duration);
}
Tween Tweens::AnchorPosX(RectTransform& rect, float x, float duration) {
    return Make(rect, kAnchoredPosition, glm::vec4(x, 0.0f, 0.0f, 0.0f), kX, duration);
}
Tween Tweens::AnchorPosY(RectTransform& rect, float y, float duration) {
    return Make(rect, kAnchoredPosition, glm::vec4(0.0f, y, 0.0f, 0.0f), kY, duration);
}
Tween Tweens::Scale(RectTransform& rect, glm::vec3 scale, float duration) {
    return Make(rect, kScale, glm::vec4(scale, 0.0f), kXYZ, duration);
}
// Spreads one factor over all three axes, z included, so it equals the vector overload called with
// three equal values.
Tween Tweens::Scale(RectTransform& rect, float uniform, float duration) {
    return Make(rect, kScale, glm::vec4(uniform, uniform, uniform, 0.0f), kXYZ, duration);
}
Tween Tweens::ScaleX(RectTransform& rect, float x, float duration) {
    return Make(rect, kScale, glm::vec4(x, 0.0f, 0.0f, 0.0f), kX, duration);
}
Tween Tweens::ScaleY(RectTransform& rect, float y, float duration) {
    return Make(rect, kScale, glm::vec4(0.0f, y, 0.0f, 0.0f), kY, duration);
}
// The mode is written after Make because Make leaves the record's default, Shortest. That is early
// enough, since the tween starts on a later frame step. From 0 to -360, FullTurn makes a whole
// turn, while Shortest wraps the change to nothing.
Tween Tweens::LocalRotate(RectTransform& rect, glm::vec3 euler, float duration, RotateMode mode) {
    Tween t = Make(rect, kLocalEuler, glm::vec4(euler, 0.0f), kXYZ, duration);
    TweenManager::Instance().Lookup(t)->rotateMode = mode;
    return t;
}
// Differs from LocalRotate only in the table, which reads and writes world angles, so a rotated
// parent changes what the same end angles mean.
Tween Tweens::Rotate(RectTransform& rect, glm::vec3 euler, float duration, RotateMode mode) {
    Tween t = Make(rect, kWorldEuler, glm::vec4(euler, 0.0f), kXYZ, duration);
    TweenManager::Instance().Lookup(t)->rotateMode = mode;
    return t;
}
Tween Tweens::Size(RectTransform& rect, glm::vec2 size, float duration) {
    return Make(rect, kSize, glm::vec4(size, 0.0f, 0.0f), kXY, duration);
}
// Shares the size table with Size and Height; the mask leaves the height at its live value.
Tween Tweens::Width(RectTransform& rect, float width, float duration) {
    return Make(rect, kSize, glm::vec4(width, 0.0f, 0.0f, 0.0f), kX, duration);
}
Tween Tweens::Height(RectTransform& rect, float height, float duration) {
    return Make(rect, kSize, glm::vec4(0.0f, height, 0.0f, 0.0f), kY, duration);
}
Tween Tweens::SizeDelta(RectTransform& rect, glm::vec2 sizeDelta, float duration) {
    return Make(rect, kSizeDelta, glm::vec4(sizeDelta, 0.0f, 0.0f), kXY, duration);
}
Tween Tweens::Pivot(RectTransform& rect, glm::vec2 pivot, float duration) {
    return Make(rect, kPivot, glm::vec4(pivot, 0.0f, 0.0f), kXY, duration);
}
Tween Tweens::PivotX(RectTransform& rect, float x, float duration) {
    return Make(rect, kPivot, glm::vec4(x, 0.0f, 0.0f, 0.0f), kX, duration);
}
Tween Tweens::PivotY(RectTransform& rect, float y, float duration) {
    return Make(rect, kPivot, glm::vec4(0.0f, y, 0.0f, 0.0f), kY, duration);
}
// Works on the local position, so a parent that moves during the shake still carries the rect
// along.
Tween Tweens::ShakePosition(RectTransform& rect, float duration, glm::vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    return MakeShake(rect, kLocalPosition, duration, strength, vibrato, randomness, fadeOut);
}
// Strength is in degrees per axis, because it is applied to the local Euler angles.
Tween Tweens::ShakeRotation(RectTransform& rect, float duration, glm::vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    return MakeShake(rect, kLocalEuler, duration, strength, vibrato, randomness, fadeOut);
}
// Strength is in scale units per axis, not pixels, so values that suit ShakePosition are far too
// large here.
Tween Tweens::ShakeScale(RectTransform& rect, float duration, glm::vec3 strength, int vibrato,
                         float randomness, bool fadeOut) {
    return MakeShake(rect, kScale, duration, strength, vibrato, randomness, fadeOut);
}

}  // namespace Engine
