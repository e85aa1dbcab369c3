#pragma once
// Tweens: the factories for every tween: free values (a float, an integer counter, a vector or a colour
// reached through a getter and a setter), timed calls and shakes, and the typed shortcuts for engine
// objects (move, scale, rotate, size, pivot, colour, fade, fill). Each returns a playing tween that
// starts on the next frame step and reads its start value then. A typed tween targets the object it
// animates (KillTarget(&object) stops it) and dies with that object or component.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string_view>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
class Material;

class Tweens {
  public:
    // From the getter's value at start to end.
    static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration);
    // From a fixed start to end; the setter receives every step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> setter);
    // Integer counters: the tweened value is rounded to the nearest whole number at every step.
    static Tween Int(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
    static Tween Int(int from, int to, float duration, std::function<void(int)> setter);
    static Tween Vector2(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                         glm::vec2 end, float duration);
    static Tween Vector3(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         glm::vec3 end, float duration);
    // Four components, such as a colour (r, g, b, a).
    static Tween Vector4(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                         glm::vec4 end, float duration);
    // Euler angles in degrees; Shortest turns each axis at most half a turn, FullTurn as written.
    static Tween Euler(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       glm::vec3 end, float duration, RotateMode mode = RotateMode::Shortest);
    // Calls callback once after delay seconds (game time unless real time is asked for).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool realTime = false);
    // Wobbles a vector around its value at start and ends exactly on it: strength per axis,
    // vibrato = number of swings, randomness 0 (even) to 180 (wild), fadeOut shrinks the swings.
    static Tween Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                       bool fadeOut = true);
    // --- Rectangle transforms ---
    // World position.
    static Tween Move(RectTransform& rect, glm::vec3 world, float duration);
    static Tween MoveX(RectTransform& rect, float x, float duration);
    static Tween MoveY(RectTransform& rect, float y, float duration);
    // Position in the parent's frame (the pivot's place).
    static Tween LocalMove(RectTransform& rect, glm::vec3 local, float duration);
    static Tween LocalMoveX(RectTransform& rect, float x, float duration);
    static Tween LocalMoveY(RectTransform& rect, float y, float duration);
    static Tween LocalMoveZ(RectTransform& rect, float z, float duration);
    // Anchored position (the pivot's offset from its anchors), as layout code places interface parts.
    static Tween AnchorPos(RectTransform& rect, glm::vec2 position, float duration);
    static Tween AnchorPosX(RectTransform& rect, float x, float duration);
    static Tween AnchorPosY(RectTransform& rect, float y, float duration);
    static Tween Scale(RectTransform& rect, glm::vec3 scale, float duration);
    static Tween Scale(RectTransform& rect, float uniform, float duration);
    static Tween ScaleX(RectTransform& rect, float x, float duration);
    static Tween ScaleY(RectTransform& rect, float y, float duration);
    // Local Euler angles in degrees.
    static Tween LocalRotate(RectTransform& rect, glm::vec3 euler, float duration,
                             RotateMode mode = RotateMode::Shortest);
    // World Euler angles in degrees.
    static Tween Rotate(RectTransform& rect, glm::vec3 euler, float duration,
                        RotateMode mode = RotateMode::Shortest);
    // The resolved rectangle size (width, height), or one side of it.
    static Tween Size(RectTransform& rect, glm::vec2 size, float duration);
    static Tween Width(RectTransform& rect, float width, float duration);
    static Tween Height(RectTransform& rect, float height, float duration);
    static Tween SizeDelta(RectTransform& rect, glm::vec2 sizeDelta, float duration);
    static Tween Pivot(RectTransform& rect, glm::vec2 pivot, float duration);
    static Tween PivotX(RectTransform& rect, float x, float duration);
    static Tween PivotY(RectTransform& rect, float y, float duration);
    // Shakes of the local position, local angles or scale around their values at start.
    static Tween ShakePosition(RectTransform& rect, float duration, glm::vec3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(RectTransform& rect, float duration, glm::vec3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(RectTransform& rect, float duration, glm::vec3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

    // --- Interface parts ---
    // The colour (r, g, b, a) of an image, a text or any graphic.
    static Tween Color(Graphic& graphic, glm::vec4 color, float duration);
    // The graphic's own alpha, its colour kept.
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    // A canvas group's alpha (fades a whole subtree).
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    // A filled image's fill amount, 0 to 1.
    static Tween Fill(Image& image, float amount, float duration);
    // A named float of a material ("_Switch"); the material is held weakly, so a dropped one stops it.
    static Tween MaterialFloat(const std::shared_ptr<Material>& material, std::string_view property,
                               float value, float duration);
    static Tween MaterialFloat(const std::shared_ptr<Material>& material, int propertyId, float value,
                               float duration);

    // A new empty sequence (same as Sequence::Create).
    static Sequence NewSequence() { return Sequence::Create(); }
};

}  // namespace Engine
