#pragma once
// CloneMap: the originals of a copied object tree and their copies. After a copy each new component
// gets RemapReferences(map) and passes its reference fields through Remap, so references into the copied
// tree point at the copies while references outside it stay as they were.
#include <type_traits>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace Engine {

class Object;
class Component;

class CloneMap {
  public:
    void Add(const Object* original, Object* copy) { objects_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }

    Object* Find(const Object* original) const {
        auto it = objects_.find(original);
        return it == objects_.end() ? nullptr : it->second;
    }
    Component* Find(const Component* original) const {
        auto it = components_.find(original);
        return it == components_.end() ? nullptr : it->second;
    }

    // Raw pointers and Refs to objects or components.
    template <class T>
    void Remap(T*& pointer) const {
        if (!pointer) return;
        if constexpr (std::is_base_of_v<Object, T> || std::is_same_v<Object, T>) {
            if (Object* copy = Find(static_cast<const Object*>(pointer))) pointer = static_cast<T*>(copy);
        } else {
            if (Component* copy = Find(static_cast<const Component*>(pointer)))
                pointer = static_cast<T*>(copy);
        }
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        T* pointer = ref.Get();
        if (!pointer) return;
        Remap(pointer);
        ref = Ref<T>(pointer);
    }

  private:
    std::unordered_map<const Object*, Object*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace Engine
