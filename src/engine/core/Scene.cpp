/*
 * Runs the frame loop and the component lifecycle. Step advances the clock once, then takes
 * starts, updates, routines, tweens, late updates, layout and drawing in a fixed order, with the
 * registered systems of a phase run inside it. Component callbacks go through Guarded, so an
 * exception is logged and the frame continues. Destruction is queued during the frame and carried
 * out at its end, and the component lists take null holes rather than shrinking, so loops that
 * call into components can go on by index while those components enable, disable or destroy
 * others.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/FrameMeter.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StartupTrace.h"

namespace Engine {

namespace {
// A function-local static is initialised on first use, so a scene built during another file's
// static initialisation still finds it ready.
Scene*& CurrentScene() {
    static Scene* scene = nullptr;
    return scene;
}

// Scenes alive, oldest first: when the current one goes, the newest remaining one takes over.
std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}

// A component's failure must not take the frame down with it: log it and go on.
template <class F>
void Guarded(Component& c, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("{} of {} on \"{}\" failed: {}", what, c.TypeName(), c.GetObject().Path(), e.what());
    } catch (...) {
        Log::Error("{} of {} on \"{}\" failed", what, c.TypeName(), c.GetObject().Path());
    }
}
}  // namespace

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input:
            return "Input";
        case FramePhase::Update:
            return "Update";
        case FramePhase::Routines:
            return "Routines";
        case FramePhase::Tweens:
            return "Tweens";
        case FramePhase::LateUpdate:
            return "LateUpdate";
        case FramePhase::Layout:
            return "Layout";
        case FramePhase::Draw:
            return "Draw";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
        // Step leaves phase_ at Count between frames, so this value means that no frame is
        // running.
        case FramePhase::Count:
            break;
    }
    return "None";
}

Scene::Scene() {
    LiveScenes().push_back(this);
    CurrentScene() = this;
    live_.items.reserve(1024);
}

Scene::~Scene() {
    tearingDown_ = true;
    while (!roots_.empty()) DestroyTreeNow(roots_.back());
    // Routines owned by components went with their objects; this ends the ones without an owner.
    // Extensions go afterwards, so destructors in the routine frames run while these still exist.
    routines_.StopAll();
    extensions_.clear();
    std::erase(LiveScenes(), this);
    if (CurrentScene() == this) CurrentScene() = LiveScenes().empty() ? nullptr : LiveScenes().back();
}

Scene* Scene::Current() {
    return CurrentScene();
}

void Scene::MakeCurrent() {
    CurrentScene() = this;
}

// Splits at the first slash: for "UI/Panel/Title" it looks for a root named "UI" and hands
// "Panel/Title" to that root. Root names may repeat; if the rest is not found under one match, the
// search goes on with the next.
Object* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Object* root : roots_) {
        if (root->Name() != first || root->IsDestroying()) continue;
        if (slash == std::string_view::npos) return root;
        if (Object* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Sets a flag that Step reads at the end of the frame, so the objects stay valid for the code that
// asked for the change.
void Scene::ChangeScene() {
    changeScene_ = true;
}

// --- Roots ---

void Scene::AddRoot(Object* object) {
    roots_.push_back(object);
}

void Scene::RemoveRoot(Object* object) {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    if (it != roots_.end()) roots_.erase(it);
}

// --- Lifecycle ---

void Scene::Awaken(Component& c) {
    // Set before the call, so a component whose Awake throws still gets its OnDestroy.
    c.awoken_ = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
}

void Scene::EnableComponent(Component& c) {
    c.onEnableCalled_ = true;
    live_.Add(&c, c.activeIndex_);
    const std::uint8_t callbacks = c.Callbacks();
    if (callbacks & Component::kUpdate) updating_.Add(&c, c.updateIndex_);
    if (callbacks & Component::kLateUpdate) lateUpdating_.Add(&c, c.lateIndex_);
    // pendingStart_ prevents a second queue entry when a component is disabled and enabled again
    // before its Start.
    if (!c.started_ && !c.pendingStart_) {
        c.pendingStart_ = true;
        pendingStart_.push_back(&c);
    }
    // Called last, when the list indices are set, so that disabling the component from inside
    // OnEnable finds the entries to remove.
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Scene::DisableComponent(Component& c) {
    c.onEnableCalled_ = false;
    live_.Remove(c.activeIndex_);
    updating_.Remove(c.updateIndex_);
    lateUpdating_.Remove(c.lateIndex_);
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::QueueDestroy(Object* object) {
    object->destroying_ = true;
    destroyObjects_.push_back(object);
    if (object->parent_) object->parent_->NotifyChildrenChanged();
}

void Scene::QueueDestroy(Component* component) {
    component->destroying_ = true;
    // The token is stored because the component may be freed together with its object before the
    // queue is processed; the pointer alone could not show that.
    destroyComponents_.emplace_back(component, component->LifeToken());
}

void Scene::DestroyTreeNow(Object* object) {
    // Off first (OnDisable, children before parents, routines stopped), then OnDestroy for the
    // components that woke, then the memory.
    object->destroying_ = true;
    object->UpdateActiveInHierarchy(false);
    auto destroyAll = [this](auto& self, Object* node) -> void {
        node->destroying_ = true;
        // Indexed, with the size read on every turn, because the callbacks below may add
        // components to the node.
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            Component& c = *node->components_[i];
            c.destroying_ = true;
            if (c.onEnableCalled_) DisableComponent(c);
            routines_.StopAllOf(&c);
            if (c.pendingStart_) {
                // The queue holds raw pointers, so the entry must go before the component's memory
                // does.
                std::erase(pendingStart_, &c);
                c.pendingStart_ = false;
            }
            if (c.awoken_) {
                // Cleared first, so OnDestroy cannot run twice for the same component.
                c.awoken_ = false;
                Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
            }
        }
        for (std::size_t i = 0; i < node->children_.size(); ++i) self(self, node->children_[i]);
    };
    destroyAll(destroyAll, object);
    object->DetachFromParent();
    delete object;
}

void Scene::NotifyLayout(Object& controller) {
    if (layoutDirty_ && !tearingDown_) layoutDirty_(*this, controller);
}

void Scene::ProcessDestroys() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        std::vector<std::pair<Component*, std::uint64_t>> components;
        // Swapping lets OnDestroy queue more components without disturbing this loop; they land in
        // the empty member and the outer loop picks them up.
        components.swap(destroyComponents_);
        for (const auto& entry : components) {
            // A plain name, not a structured binding: lambdas below capture it (clang 14 cannot).
            Component* const c = entry.first;
            if (!Lifetime::IsAlive(entry.second)) continue;  // freed with its object by an earlier pass
            Object* owner = c->object_;
            // The component may have gone with its object already.
            bool found = false;
            // If the owner or one of its ancestors is queued too, DestroyTreeNow below handles the
            // component, including its OnDestroy.
            for (Object* o : destroyObjects_) found = found || o == owner || owner->IsChildOf(*o);
            if (found) continue;
            if (c->onEnableCalled_) DisableComponent(*c);
            routines_.StopAllOf(c);
            if (c->pendingStart_) {
                std::erase(pendingStart_, c);
                c->pendingStart_ = false;
            }
            if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            auto& list = owner->components_;
            list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
            owner->RecomputeKindBits();
        }
        std::vector<Object*> objects;
        objects.swap(destroyObjects_);
        // Tokens rather than pointers: destroying a parent frees children queued after it.
        std::vector<std::uint64_t> tokens;
        tokens.reserve(objects.size());
        // The tokens are all read before the first object is freed, since reading one from an
        // object that went with its parent would touch freed memory. An object queued twice is
        // also destroyed just once this way.
        for (Object* o : objects) tokens.push_back(o->LifeToken());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (Lifetime::IsAlive(tokens[i])) DestroyTreeNow(objects[i]);
        }
    }
}

void Scene::LiveList::Add(Component* c, int& index) {
    index = static_cast<int>(items.size());
    items.push_back(c);
}

// Leaves a null instead of erasing, so the other components' stored indices and any loop over the
// list stay valid. A negative index means the component is not in this list.
void Scene::LiveList::Remove(int& index) {
    if (index < 0) return;
    items[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    ++holes;
}

// Closes the holes in order and rewrites the stored indices. With A, B, C and B removed, the list
// is A, null, C; afterwards it is A, C and the index of C drops from 2 to 1. The member pointer
// selects which index belongs to this list.
void Scene::LiveList::Compact(int Component::*index) {
    if (holes == 0) return;
    std::size_t write = 0;
    for (Component* c : items) {
        if (!c) continue;
        c->*index = static_cast<int>(write);
        items[write++] = c;
    }
    items.resize(write);
    holes = 0;
}

void Scene::CompactLive() {
    live_.Compact(&Component::activeIndex_);
    updating_.Compact(&Component::updateIndex_);
    lateUpdating_.Compact(&Component::lateIndex_);
}

// Repeats until the queue is empty, so components enabled by a Start are started in the same call
// and not a frame later.
void Scene::RunStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            Component* c = batch[i];
            if (!c->pendingStart_) continue;  // destroyed meanwhile
            c->pendingStart_ = false;
            if (c->started_ || c->destroying_) continue;
            // With pendingStart_ cleared and started_ still false, EnableComponent will queue it
            // again.
            if (!c->onEnableCalled_) {
                // Disabled again before its first frame: it starts when next enabled.
                continue;
            }
            // Set before the call, so a Start that throws is not tried again.
            c->started_ = true;
            Guarded(*c, "Start", [&] { c->Start(); });
        }
    }
}

void Scene::SetFocus(bool focused) {
    focused_ = focused;
    // The count is fixed up front: components enabled by these callbacks are not notified in this
    // round.
    const std::size_t count = live_.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_.items[i];
        if (c && !c->destroying_) Guarded(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    }
}

// --- Systems ---

int Scene::AddSystem(FramePhase phase, std::string name, System system, int order) {
    auto& list = systems_[static_cast<std::size_t>(phase)];
    const int id = ++nextSystemId_;
    // upper_bound places equal orders in registration sequence: with 0, 10, 10 present, a new 10
    // goes last and a new 5 goes to index 1.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const SystemEntry& e) { return o < e.order; });
    list.insert(at, SystemEntry{id, order, std::move(name), std::make_shared<System>(std::move(system))});
    return id;
}

// Just marks the entry, because RunSystems may be walking the list; it is erased at the end of
// that phase's next run.
void Scene::RemoveSystem(int id) {
    for (auto& list : systems_) {
        for (auto& entry : list) {
            if (entry.id == id) entry.removed = true;
        }
    }
}

std::vector<std::string> Scene::SystemNames(FramePhase phase) const {
    std::vector<std::string> names;
    for (const auto& entry : systems_[static_cast<std::size_t>(phase)]) {
        if (!entry.removed) names.push_back(entry.name);
    }
    return names;
}

void Scene::RunSystems(FramePhase phase) {
    auto& list = systems_[static_cast<std::size_t>(phase)];
    // Index by id, not by position: a system may register or remove systems while it runs.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed) continue;
        const int id = list[i].id;
        auto run = list[i].run;  // a shared hold: the list may grow under it
        try {
            (*run)();
        } catch (const std::exception& e) {
            Log::Error("System {} failed: {}", list[i].name, e.what());
        }
        // Keep i on the same entry if an insertion before it shifted the list.
        while (i < list.size() && list[i].id != id) ++i;
    }
    std::erase_if(list, [](const SystemEntry& e) { return e.removed; });
}

// --- Frame ---

RoutineClock Scene::RoutineNow() const {
    return {clock_.Time(), clock_.UnscaledTime(), clock_.FrameCount()};
}

void Scene::Step() {
    Step(clock_.NextStep());
}

void Scene::Step(float realDelta) {
    // A nested Step would advance the clock and free objects that the outer frame is still using.
    if (phase_ != FramePhase::Count) {
        Log::Error("Scene::Step called from inside a frame ({} phase); ignored", FramePhaseName(phase_));
        return;
    }
    StartupTrace::Mark("first frame begins");
    // One meter for the process: only the game's own scene steps in a traced run.
    static FrameMeter meter;
    // Read once, so that BeginFrame and EndFrame stay paired within the frame.
    const bool metered = FrameMeter::Enabled();
    if (metered) meter.BeginFrame();
    clock_.Advance(realDelta);
    const RoutineClock now = RoutineNow();
    // Must precede Input and Update: a routine started there records this frame's number when it
    // waits. With the previous number, the Routines pass would take the wait for an older one and
    // could resume it in the same frame.
    routines_.SetNow(now);

    phase_ = FramePhase::Input;
    RunSystems(FramePhase::Input);

    phase_ = FramePhase::Update;
    // Runs ahead of the updates, so a component's Start comes before its first Update.
    RunStarts();
    {
        // Components enabled during the loop lie past this count and get their first Update in a
        // later frame.
        const std::size_t count = updating_.items.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = updating_.items[i];
            if (c && c->started_ && !c->destroying_) Guarded(*c, "Update", [&] { c->Update(); });
        }
    }
    RunSystems(FramePhase::Update);

    phase_ = FramePhase::Routines;
    routines_.Resume(RoutinePhase::Routines, now);
    RunSystems(FramePhase::Routines);

    phase_ = FramePhase::Tweens;
    RunSystems(FramePhase::Tweens);
    routines_.Resume(RoutinePhase::AfterTweens, now);

    phase_ = FramePhase::LateUpdate;
    {
        const std::size_t count = lateUpdating_.items.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = lateUpdating_.items[i];
            // A component first enabled during Update is in this list already but has not started,
            // so it is skipped until its Start has run.
            if (c && c->started_ && !c->destroying_) Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
        }
    }
    RunSystems(FramePhase::LateUpdate);

    phase_ = FramePhase::Layout;
    RunSystems(FramePhase::Layout);

    phase_ = FramePhase::Draw;
    RunSystems(FramePhase::Draw);

    phase_ = FramePhase::EndOfFrame;
    routines_.Resume(RoutinePhase::EndOfFrame, now);
    RunSystems(FramePhase::EndOfFrame);
    if (changeScene_) {
        changeScene_ = false;
        // QueueDestroy marks the roots without removing them from roots_, so iterating here is
        // sound; ProcessDestroys frees them below.
        for (Object* root : roots_) {
            if (!root->IsPersistent() && !root->IsDestroying()) QueueDestroy(root);
        }
    }
    ProcessDestroys();
    // Comes after the destroys, which leave holes of their own, and when no loop is walking the
    // lists.
    CompactLive();
    phase_ = FramePhase::Count;
    if (metered) meter.EndFrame();
}

void Scene::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Scene::StepSeconds(float seconds) {
    // The small margin absorbs rounding. From 0 with seconds 1, end is 0.999999, so a clock that
    // reaches 0.9999995 stops there instead of taking one more step.
    const double end = clock_.UnscaledTime() + seconds - 1e-6;
    while (clock_.UnscaledTime() < end) Step(clock_.IsVirtual() ? clock_.VirtualStep() : clock_.NextStep());
}

// Counts up from 0 for the whole process, so no two calls share a key, whichever scene uses it.
int Scene::NextExtensionKey() {
    static int next = 0;
    return next++;
}

}  // namespace Engine
