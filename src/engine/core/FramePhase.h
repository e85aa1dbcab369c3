#pragma once
// FramePhase: the steps of one frame, in order. The scene runs its own work at the start of a phase
// (component updates, routine resumes) and then the systems registered for it.
#include <cstdint>

namespace Engine {

enum class FramePhase : std::uint8_t {
    Input,       // the window's event polling, then tap routing (the input system runs at order 1000)
    Update,      // Start of new components, every Update, then the systems
    Routines,    // routines waiting on time, frames or conditions resume
    Tweens,      // the tween engine advances here
    LateUpdate,  // every LateUpdate, then the systems
    Layout,      // layout groups and size fitters rebuild what changed
    Draw,        // the renderer
    EndOfFrame,  // routines waiting for the frame's end, the systems, then deferred destroys
    Count
};

const char* FramePhaseName(FramePhase phase);

}  // namespace Engine
