#pragma once
// PadButton: a game pad's buttons by their place on the pad (SDL's game-controller layout: A is the
// bottom face button). The left stick arrives as the four directions.
#include <cstdint>

namespace Engine {

enum class PadButton : std::uint8_t { A, B, X, Y, Up, Down, Left, Right, Start, Back, Count };

// The device that gave the last input: labels and focus rings follow it.
enum class InputDevice : std::uint8_t { Pointer, Keyboard, Pad };

}  // namespace Engine
