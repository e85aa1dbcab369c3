#pragma once
// HandedPlay: the play a screen asks, handed to it with a showing (a P* as the showing's data). A
// later showing without one keeps the last one handed; a screen never handed one asks `fallback`.
#include <any>

namespace Tarnwick::UI {

template <class P>
P& HandedPlay(const std::any& data, P*& held, P& fallback) {
    if (const auto* handed = std::any_cast<P*>(&data); handed != nullptr && *handed != nullptr)
        held = *handed;
    return held != nullptr ? *held : fallback;
}

}  // namespace Tarnwick::UI
