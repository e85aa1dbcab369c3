#pragma once
// RoutineHandle: a small value naming one running routine (slot and generation in the scene's routine
// scheduler). Once the routine has ended or was stopped the handle is stale and harmless.
#include <cstdint>

namespace Engine {

struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no routine

    bool IsEmpty() const { return generation == 0; }
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Engine
