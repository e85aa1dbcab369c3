#pragma once
// PipeStatusEnum: where one bottle is in its life on the board. Taps, props and the win test read it;
// the bottle moves itself between the states as it is lifted, pours, receives and completes.
namespace Tarnwick::Utility {

enum class PipeStatusEnum {
    Normal = 0,     // at rest in its place
    Selected = 1,   // lifted, waiting for a target
    Preparing = 2,  // flying to the target and tilting, nothing flows yet
    Receiving = 3,  // one or more pours into it are under way
    Pouring = 4,    // liquid is flowing out of it
    Returning = 5,  // flying back after pouring
    Completed = 6,  // one run of 4 units, capped, no longer playable
};

}  // namespace Tarnwick::Utility
