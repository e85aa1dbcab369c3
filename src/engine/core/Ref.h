#pragma once
// Ref<T>: a weak reference to an engine object or component (pointer plus lifetime token). Get() gives
// the pointer while the target lives and null once it has been freed, so callbacks, routines and tweens
// that outlive their target never touch freed memory. Cheap to copy; compare against nullptr freely.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Lifetime.h"

namespace Engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), token_(target ? target->LifeToken() : 0) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Get()), token_(ptr_ ? other.Token() : 0) {}

    // The target while it lives, else null.
    T* Get() const { return ptr_ && Lifetime::IsAlive(token_) ? ptr_ : nullptr; }
    T* operator->() const {
        T* target = Get();
        assert(target && "use of a dead engine reference");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { ptr_ = nullptr, token_ = 0; }
    // The raw pointer even if dead (for identity maps only; never dereference it).
    T* Unchecked() const { return ptr_; }
    std::uint64_t Token() const { return token_; }

  private:
    T* ptr_ = nullptr;
    std::uint64_t token_ = 0;
};

}  // namespace Engine
