#pragma once
// Scene: the object tree and the frame loop host. It owns the top-level objects, calls the components'
// lifecycle, runs the routines and the systems other libraries register per frame phase, and frees
// destroyed objects at the end of the frame. One frame (Step) runs the phases of FramePhase in order.
// The most recently made scene is the current one, which Object::Create, Time and Input use.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/FramePhase.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneExtension.h"

namespace Engine {

class Object;
class Component;

class Scene {
  public:
    using System = std::function<void()>;

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Disables and destroys every object (OnDisable, OnDestroy) and stops every routine.
    ~Scene();

    // The scene Object::Create and the static facades use: the newest scene alive unless another was
    // made current; null when there is none.
    static Scene* Current();
    void MakeCurrent();

    // --- Objects ---
    const std::vector<Object*>& Roots() const { return roots_; }
    // A top-level object by name, then a path below it: "UIManager/SafeArea".
    Object* Find(std::string_view path) const;
    // Replaces the content: at the end of this frame every top-level object not kept by
    // DontDestroyOnLoad is destroyed.
    void ChangeScene();
    // True from ChangeScene until the end of the frame that carries it out.
    bool ChangePending() const { return changeScene_; }
    // Objects alive now (those waiting for the end-of-frame destroy included).
    int ObjectCount() const { return objectCount_; }

    // --- Frame loop ---
    // One frame with the clock's next step (the fixed step in virtual mode).
    void Step();
    // One frame of realDelta seconds.
    void Step(float realDelta);
    void StepFrames(int frames);
    // Frames of the clock's virtual step until at least seconds have passed.
    void StepSeconds(float seconds);
    FrameClock& Clock() { return clock_; }
    const FrameClock& Clock() const { return clock_; }
    // The phase running now (Count between frames).
    FramePhase CurrentPhase() const { return phase_; }

    // Registers a system to run in a phase, after the scene's own work for it; lower order first,
    // then in registration order. Returns an id for RemoveSystem.
    int AddSystem(FramePhase phase, std::string name, System system, int order = 0);
    void RemoveSystem(int id);
    // The names of a phase's systems in run order (diagnostics).
    std::vector<std::string> SystemNames(FramePhase phase) const;

    // The window gained or lost the focus: OnApplicationFocus on every live component.
    void SetFocus(bool focused);
    bool HasFocus() const { return focused_; }

    RoutineScheduler& Routines() { return routines_; }

    // The scene's instance of a subsystem, made on first use (see SceneExtension).
    template <class T>
    T& Extension();

    // The layout rebuilder's hook: called when an object that listens for layout changes (or a
    // child of one) changes its rectangle or its children.
    using LayoutDirtyHandler = void (*)(Scene& scene, Object& controller);
    void SetLayoutDirtyHandler(LayoutDirtyHandler handler) { layoutDirty_ = handler; }

  private:
    friend class Object;
    friend class Component;

    struct SystemEntry {
        int id;
        int order;
        std::string name;
        std::shared_ptr<System> run;
        bool removed = false;
    };

    // Lifecycle plumbing for Object and Component.
    void AddRoot(Object* object);
    void RemoveRoot(Object* object);
    void Awaken(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void QueueDestroy(Object* object);
    void QueueDestroy(Component* component);
    void DestroyTreeNow(Object* object);
    void NotifyLayout(Object& controller);

    void RunSystems(FramePhase phase);
    void RunStarts();
    void ProcessDestroys();
    void CompactLive();
    RoutineClock RoutineNow() const;
    static int NextExtensionKey();
    template <class T>
    static int ExtensionKey() {
        static const int key = NextExtensionKey();
        return key;
    }

    FrameClock clock_;
    RoutineScheduler routines_;
    std::vector<Object*> roots_;
    // Enabled components of active objects in enable order: all of them, and those with per-frame calls.
    // Disabling leaves a hole that the end of the frame closes.
    struct LiveList {
        std::vector<Component*> items;
        int holes = 0;
        void Add(Component* c, int& index);
        void Remove(int& index);
        void Compact(int Component::*index);
    };
    LiveList live_;
    LiveList updating_;
    LiveList lateUpdating_;
    std::vector<Component*> pendingStart_;
    std::vector<Object*> destroyObjects_;
    std::vector<std::pair<Component*, std::uint64_t>> destroyComponents_;  // with lifetime tokens
    std::array<std::vector<SystemEntry>, static_cast<std::size_t>(FramePhase::Count)> systems_;
    std::vector<std::unique_ptr<SceneExtension>> extensions_;
    int nextSystemId_ = 0;
    int objectCount_ = 0;
    FramePhase phase_ = FramePhase::Count;
    bool focused_ = true;
    bool changeScene_ = false;
    bool tearingDown_ = false;
    LayoutDirtyHandler layoutDirty_ = nullptr;
};

template <class T>
T& Scene::Extension() {
    const auto key = static_cast<std::size_t>(ExtensionKey<T>());
    if (extensions_.size() <= key) extensions_.resize(key + 1);
    if (!extensions_[key]) extensions_[key] = std::make_unique<T>(*this);
    return static_cast<T&>(*extensions_[key]);
}

}  // namespace Engine
