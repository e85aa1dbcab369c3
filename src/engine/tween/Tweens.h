#pragma once
// Tweens: the factories for tweens of free values (a float, an integer counter, a vector or a colour
// reached through a getter and a setter), timed calls and shakes. Each returns a playing tween that
// starts on the next frame step and reads its start value then. The typed shortcuts for engine objects
// (move, scale, rotate, colour, fade...) are in ObjectTweens.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {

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
    // A new empty sequence (same as Sequence::Create).
    static Sequence NewSequence() { return Sequence::Create(); }
};

}  // namespace Engine
