#pragma once
// Object: a node of the scene: a name, an active flag, a parent, ordered children (sibling order is
// draw order) and components, with its rectangle transform. Objects are made with Create (or
// Instantiate, which copies a whole tree with its components) and belong to a scene; Destroy takes
// effect at the end of the frame. Keep a Ref<Object> to an object that may die before you do.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class Scene;
class CloneMap;

class Object {
  public:
    // A new active object under parent (or at the top of the current scene). Its rectangle is 100 x 100
    // with centred anchors and pivot.
    static Object* Create(std::string name = "Object", Object* parent = nullptr);
    // A new object with the given components added in order.
    template <class... Ts>
    static Object* CreateWith(std::string name, Object* parent = nullptr);
    // A copy of original's tree (names, active flags, transforms, components with their fields) under
    // parent. The copies get Awake and OnEnable once the whole tree is built, as far as they are active.
    static Object* Instantiate(const Object& original, Object* parent = nullptr);
    // Same, then placed at a world position.
    static Object* Instantiate(const Object& original, Object* parent, glm::vec3 worldPosition);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Names from the top: "UIManager/SafeArea/GameUIForm".
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    // worldPositionStays keeps the world position, rotation and scale; otherwise the local values stay.
    void SetParent(Object* parent, bool worldPositionStays = true);
    const std::vector<Object*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object* Child(int index) const;
    bool IsChildOf(const Object& ancestor) const;
    // Sibling order: later siblings draw on top and take taps first.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of child names ("Content/Row/Label"); null when any step is missing.
    Object* Find(std::string_view path) const;

    RectTransform& Rect() { return rect_; }
    const RectTransform& Rect() const { return rect_; }

    // --- Components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // The first component of type T (or derived from it), or null.
    template <class T>
    T* GetComponent() const;
    // The first T on this object or, depth first in sibling order, below it. Inactive objects are
    // skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // The first T on this object or up its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The KindBits of all its components, or-ed (see Component::KindBits).
    std::uint32_t KindBits() const { return kindBits_; }

    // Destroys this object and its children at the end of the frame.
    void Destroy();
    // Now, with OnDisable and OnDestroy (not from a component of this tree mid-frame: use Destroy).
    void DestroyImmediate();
    bool IsDestroying() const { return destroying_; }

    // Keeps this top-level object (and its tree) when the scene's content is replaced.
    void DontDestroyOnLoad();
    bool IsPersistent() const { return persistent_; }

    Scene& GetScene() const { return *scene_; }
    // Raised by every SetParent anywhere, so caches of "what is above me" know to look again.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }
    // Raised when any object is made, freed, activated, deactivated or reparented, or a component is
    // added, removed, enabled or disabled: caches of "what is in the scene" compare it.
    static std::uint64_t StructureVersion() { return structureVersion_; }
    static void NoteStructureChange() { ++structureVersion_; }
    std::uint64_t LifeToken() const { return token_; }

    // Layout bookkeeping: a layout controller on this object wants to hear about rectangle changes of
    // the object and of its children (set by layout components).
    void SetLayoutListener(bool listening) { layoutListener_ = listening; }
    bool IsLayoutListener() const { return layoutListener_; }

  private:
    friend class Scene;
    friend class Component;
    friend class RectTransform;
    Object(Scene& scene, std::string name);

    Component* Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void NotifyRectChanged();
    void NotifyChildrenChanged();
    void DetachFromParent();
    void RecomputeKindBits();
    static Object* CopyTree(const Object& original, Object* parent, CloneMap& map,
                            std::vector<Component*>& made);

    static inline std::uint64_t hierarchyVersion_ = 1;
    static inline std::uint64_t structureVersion_ = 1;
    Scene* scene_;
    std::string name_;
    std::uint64_t token_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    bool layoutListener_ = false;
    std::uint32_t kindBits_ = 0;
};

}  // namespace Engine

#include "engine/core/Component.h"

namespace Engine {

template <class... Ts>
Object* Object::CreateWith(std::string name, Object* parent) {
    Object* object = Create(std::move(name), parent);
    (object->AddComponent<Ts>(), ...);
    return object;
}

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsDestroying()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const Object* child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* node = this; node; node = node->parent_) {
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
void Object::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_) {
        if (component->IsDestroying()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
    }
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (const Object* child : children_) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace Engine
