#pragma once
// TweenProperty: how a tween reads and writes one property of one engine object without a heap-held
// function: a table of plain function pointers shared by every tween of that kind. The liveness check
// lets a tween notice that its object has gone and stop touching it.
#include <cstdint>
#include <glm/vec4.hpp>

namespace Engine {

struct TweenProperty {
    // Reads the current value into out (unused components are left as they are).
    void (*get)(void* object, glm::vec4& out) = nullptr;
    // Writes the value.
    void (*set)(void* object, const glm::vec4& value) = nullptr;
    // True while the object the tween animates still exists; null means always alive.
    bool (*alive)(void* object, std::uint64_t token) = nullptr;
    // Number of meaningful components (1 to 4).
    std::uint8_t components = 1;
    // Angles in degrees: Shortest rotation wraps the change to at most half a turn.
    bool isRotation = false;
};

}  // namespace Engine
