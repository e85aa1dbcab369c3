#pragma once
// Key: the keys the game reads. Escape is the phone's back key; the editing keys serve text fields;
// digits, letters, arrows and the modifiers serve desktop play.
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
    Up,
    Down,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Ctrl,   // either control key
    Shift,  // either shift key
    Count
};

}  // namespace Engine

namespace Engine {

// Num0 + n for n in 0..9, A + n for n in 0..25.
constexpr Key DigitKey(int n) {
    return static_cast<Key>(static_cast<int>(Key::Num0) + n);
}
constexpr Key LetterKey(char upper) {
    return static_cast<Key>(static_cast<int>(Key::A) + (upper - 'A'));
}

}  // namespace Engine
