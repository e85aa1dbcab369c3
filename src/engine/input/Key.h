#pragma once
// Key: the keys the game reads. Escape is the phone's back key; the editing keys serve text fields.
#include <cstdint>

namespace Engine {

enum class Key : std::uint8_t {
    Unknown,
    Escape,  // the back key
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Tab,
    Space,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

}  // namespace Engine
