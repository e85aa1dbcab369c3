#pragma once
// Component: a piece of behaviour or data on an object. The engine calls its lifecycle in this order:
// Awake (once, when the object is first active in the hierarchy), OnEnable (each time it becomes enabled
// and active), Start (once, before its first Update, at the start of the next update pass), Update and
// LateUpdate (every frame while enabled and active), OnDisable, and OnDestroy (at the end of the frame in
// which Destroy was asked for, or when the scene goes). OnApplicationFocus comes when the window gains
// or loses the focus. The constructor runs before the component has an object: do set-up in Awake.
//
// Every concrete component type carries ENGINE_COMPONENT(Type) in its class body: it names the type and
// gives the copy hook used when an object tree is copied (the copy constructor copies the fields; the
// engine gives the copy its own identity). Override RemapReferences when the component keeps
// references to objects or components of its own tree.
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"

namespace Engine {

class Object;
class RectTransform;
class Scene;
class CloneMap;
class Routine;

class Component {
  public:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The type's name ("Image", "Button"); the scene dump and templates use it.
    virtual std::string_view TypeName() const = 0;
    // A copy of this component's fields, not yet attached (see ENGINE_COMPONENT).
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // After a tree copy: point references into the copied tree at the copies (see CloneMap).
    virtual void RemapReferences(const CloneMap& map) { (void)map; }
    // Which per-frame calls the type overrides (ENGINE_COMPONENT works it out), so the frame loop
    // only calls components that do something each frame.
    enum Callback : std::uint8_t { kUpdate = 1, kLateUpdate = 2 };
    virtual std::uint8_t Callbacks() const { return kUpdate | kLateUpdate; }
    // Bits naming families of components (the UI sets them for graphics, masks, canvases, groups) so
    // per-frame walks can skip objects without asking each component its type. 0 for most.
    virtual std::uint32_t KindBits() const { return 0; }

    Object& GetObject() const { return *object_; }
    RectTransform& Rect() const;
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (and not yet destroyed).
    bool IsActiveAndEnabled() const;
    // Destroy asked for; the component goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    // Removes this component at the end of the frame.
    void Destroy();

    // Shorthands for the same calls on the object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines (C++20 coroutines returning Routine) run on the scene's frame loop and end with this
    // component: when it is destroyed or its object is deactivated. Start runs it at once up to its
    // first wait; on an inactive object nothing starts (logged) and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    // Stops it where it waits (a stale or empty handle is ignored) and clears the handle.
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    std::uint64_t LifeToken() const { return token_; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    // The object was moved under another parent.
    virtual void OnTransformParentChanged() {}

    // The per-frame calls T overrides. Asked from here, a call T inherits from Component is visible;
    // an override hidden from us (private higher up) counts as present, so nothing is ever skipped wrongly.
    template <class T>
    static constexpr std::uint8_t CallbacksOf() {
        std::uint8_t mask = 0;
        if constexpr (requires { &T::Update; }) {
            if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdate;
        } else {
            mask |= kUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kLateUpdate;
        } else {
            mask |= kLateUpdate;
        }
        return mask;
    }

  private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    std::uint64_t token_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    bool destroying_ = false;
    bool pendingStart_ = false;
    int activeIndex_ = -1;  // slots in the scene's lists of live, updating and late-updating components
    int updateIndex_ = -1;
    int lateIndex_ = -1;
};

}  // namespace Engine

// Names a concrete component type and gives it the copy hook.
#define ENGINE_COMPONENT(Type)                                             \
  public:                                                                  \
    static constexpr std::string_view kTypeName = #Type;                   \
    std::string_view TypeName() const override {                           \
        return kTypeName;                                                  \
    }                                                                      \
    std::unique_ptr<::Engine::Component> CloneComponent() const override { \
        return std::make_unique<Type>(*this);                              \
    }                                                                      \
    std::uint8_t Callbacks() const override {                              \
        return CallbacksOf<Type>();                                        \
    }                                                                      \
                                                                           \
  public:

#include "engine/core/Object.h"

namespace Engine {
template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}
}  // namespace Engine
