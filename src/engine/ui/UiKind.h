#pragma once
// UiKind: the component family bits the UI classes report through Component::KindBits, and a lookup
// that uses them, so the draw walk and tap routing skip plain objects without any type tests.
#include <cstdint>

#include "engine/core/Object.h"

namespace Engine {

namespace UiKind {
inline constexpr std::uint32_t Graphic = 1u << 0;
inline constexpr std::uint32_t Mask = 1u << 1;
inline constexpr std::uint32_t Canvas = 1u << 2;
inline constexpr std::uint32_t CanvasGroup = 1u << 3;

// The first enabled, live component of family bit (type T) on the object, or null.
template <class T>
T* FindEnabled(const Object& object, std::uint32_t bit) {
    if (!(object.KindBits() & bit)) return nullptr;
    for (const auto& component : object.Components()) {
        if ((component->KindBits() & bit) && component->Enabled() && !component->IsDestroying())
            return static_cast<T*>(component.get());
    }
    return nullptr;
}
}  // namespace UiKind

}  // namespace Engine
