/*
 * Queues raw input as it arrives and, once per frame in the Input phase, turns it into state flags
 * and handler calls on scene objects. The feeding methods just append to queue_, so a query sees
 * an event after the next Dispatch, not before. Dispatch clears the last frame's down and up
 * flags, then replays the events in arrival order. Pointer events pass the interceptors first,
 * then go to RouteDown, RouteMove or RouteUp, which share one PointerState per pointer id from
 * press to release.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/UIRaycaster.h"

namespace Engine {

namespace {

// The nearest object at or above start with an enabled, live component implementing Handler.
template <class Handler>
Object* FindHandlerObject(Object* start) {
    // Disabled components are skipped, so an event over a disabled control can go to a handler
    // further up the tree.
    for (Object* node = start; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (dynamic_cast<Handler*>(component.get())) return node;
        }
    }
    return nullptr;
}

// Calls fn on each live handler component of the object (a handler may destroy things: check each).
template <class Handler, class F>
void Send(Object* object, F&& fn) {
    if (!object) return;
    // Targets are gathered before any call, so a handler that adds or removes components can't
    // upset the loop over Components().
    std::vector<Ref<Component>> targets;
    for (const auto& component : object->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            targets.emplace_back(component.get());
    }
    for (auto& ref : targets) {
        Component* component = ref.Get();
        // Checked again because an earlier handler in this loop may have destroyed or disabled
        // this one.
        if (!component || !component->IsActiveAndEnabled()) continue;
        // A handler that throws a std::exception is logged and the remaining ones still run, so it
        // doesn't cut short the rest of the frame's events.
        try {
            fn(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& e) {
            Log::Error("Pointer handler of {} on \"{}\" failed: {}", component->TypeName(), object->Path(),
                       e.what());
        }
    }
}

}  // namespace

InputSystem::InputSystem(Scene& scene) : scene_(scene) {
    // Order 1000 runs this after systems of lower order in the same phase, so events those feed
    // are handled in the same frame.
    systemId_ = scene.AddSystem(
        FramePhase::Input, "input routing", [this] { Dispatch(); }, 1000);
    // Both buffers get room because Dispatch swaps them every frame.
    queue_.reserve(32);
    running_.reserve(32);
}

InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Of(Scene& scene) {
    return scene.Extension<InputSystem>();
}

// Null only when there is no current scene; otherwise the call makes the system if the scene has
// none yet.
InputSystem* InputSystem::Current() {
    return Scene::Current() ? &Of(*Scene::Current()) : nullptr;
}

// --- Feeding ---

void InputSystem::PointerDown(glm::vec2 position, int pointerId) {
    queue_.push_back(
        {Queued::Kind::Pointer, {PointerEvent::Type::Down, pointerId, position}, Key::Unknown, {}});
}
void InputSystem::PointerMove(glm::vec2 position, int pointerId) {
    queue_.push_back(
        {Queued::Kind::Pointer, {PointerEvent::Type::Move, pointerId, position}, Key::Unknown, {}});
}
void InputSystem::PointerUp(glm::vec2 position, int pointerId) {
    queue_.push_back(
        {Queued::Kind::Pointer, {PointerEvent::Type::Up, pointerId, position}, Key::Unknown, {}});
}
// Both events are handled in one Dispatch, so a tap routed normally leaves wentDown and wentUp set
// together, with held already false.
void InputSystem::Tap(glm::vec2 position, int pointerId) {
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
}
void InputSystem::Wheel(glm::vec2 position, glm::vec2 delta) {
    // The pointer event just carries the position here. Wheel input skips Route, so interceptors
    // don't see it and pointer 0 keeps its own position.
    queue_.push_back({Queued::Kind::Wheel, {PointerEvent::Type::Move, 0, position}, Key::Unknown, {}, delta});
}
void InputSystem::KeyDown(Key key) {
    queue_.push_back({Queued::Kind::KeyDown, {}, key, {}});
}
void InputSystem::KeyUp(Key key) {
    queue_.push_back({Queued::Kind::KeyUp, {}, key, {}});
}
void InputSystem::TextInput(std::string utf8) {
    queue_.push_back({Queued::Kind::Text, {}, Key::Unknown, std::move(utf8)});
}

// --- Queries ---

bool InputSystem::PointerWentDown(int id) const {
    return id >= 0 && id < kMaxPointers && pointers_[id].wentDown;
}
bool InputSystem::PointerWentUp(int id) const {
    return id >= 0 && id < kMaxPointers && pointers_[id].wentUp;
}
bool InputSystem::PointerHeld(int id) const {
    return id >= 0 && id < kMaxPointers && pointers_[id].held;
}
// The position outlives the release and also follows moves with nothing pressed.
glm::vec2 InputSystem::PointerPosition(int id) const {
    return id >= 0 && id < kMaxPointers ? pointers_[id].data.position : glm::vec2(0.0f);
}
void InputSystem::PadDown(PadButton button) {
    Queued q{Queued::Kind::PadDown, {}, Key::Unknown, {}};
    q.pad = button;
    queue_.push_back(q);
}
void InputSystem::PadUp(PadButton button) {
    Queued q{Queued::Kind::PadUp, {}, Key::Unknown, {}};
    q.pad = button;
    queue_.push_back(q);
}
// The count is the total now connected, not a change; Dispatch compares it with the previous
// total.
void InputSystem::PadsConnected(int count) {
    Queued q{Queued::Kind::PadCount, {}, Key::Unknown, {}};
    q.count = count;
    queue_.push_back(q);
}
bool InputSystem::PadWentDown(PadButton button) const {
    return padDown_[static_cast<std::size_t>(button)];
}
bool InputSystem::PadHeld(PadButton button) const {
    return padHeld_[static_cast<std::size_t>(button)];
}
bool InputSystem::KeyWentDownWith(Key key, Key modifier) const {
    // Modifiers other than Ctrl and Shift map to 0 and answer false. The bits were stored when the
    // key went down, so Ctrl released later in the same frame still counts. Further modifiers
    // don't matter: with both held the stored value is 3, and 3 & 1 still matches Ctrl.
    const std::uint8_t bit = modifier == Key::Ctrl ? 1 : modifier == Key::Shift ? 2 : 0;
    return bit != 0 && KeyWentDown(key) && (keyDownModifiers_[static_cast<std::size_t>(key)] & bit) != 0;
}

bool InputSystem::KeyWentDown(Key key) const {
    return keyDown_[static_cast<std::size_t>(key)];
}
bool InputSystem::KeyWentUp(Key key) const {
    return keyUp_[static_cast<std::size_t>(key)];
}
bool InputSystem::KeyHeld(Key key) const {
    return keyHeld_[static_cast<std::size_t>(key)];
}
// Hides the press from later queries this frame, KeyWentDownWith included; the key still counts as
// held.
void InputSystem::UseKey(Key key) {
    keyDown_[static_cast<std::size_t>(key)] = false;
}

// --- Routing ---

int InputSystem::AddInterceptor(std::function<bool(const PointerEvent&)> fn, int priority) {
    const int id = ++nextInterceptorId_;
    // Keeps the list in descending priority, with equal ones in order of registration: adding 5 to
    // 10, 5, 0 puts it just before the 0.
    auto at = std::upper_bound(interceptors_.begin(), interceptors_.end(), priority,
                               [](int p, const Interceptor& i) { return p > i.priority; });
    interceptors_.insert(at, Interceptor{id, priority, std::move(fn)});
    return id;
}

void InputSystem::RemoveInterceptor(int id) {
    std::erase_if(interceptors_, [id](const Interceptor& i) { return i.id == id; });
}

Object* InputSystem::TargetAt(glm::vec2 position) const {
    RaycastResult hit;
    return UIRaycaster::RaycastTop(scene_, position, hit) ? hit.object : nullptr;
}

Object* InputSystem::Selected() const {
    return selected_.Get();
}

void InputSystem::SetSelected(Object* object) {
    Object* previous = selected_.Get();
    if (previous == object) return;
    // Stored before the handlers run, so they see the new selection through Selected(), and
    // selecting the same object again from inside one returns at once.
    selected_ = object;
    if (previous) Send<ISelectHandler>(previous, [](ISelectHandler& h) { h.OnDeselect(); });
    if (object) Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void InputSystem::Dispatch() {
    // Flags are cleared here rather than at the end, so they stay readable until the next
    // Dispatch. The held arrays carry over.
    keyDown_.fill(false);
    keyUp_.fill(false);
    keyDownModifiers_.fill(0);
    padDown_.fill(false);
    text_.clear();
    for (auto& p : pointers_) {
        p.wentDown = false;
        p.wentUp = false;
    }
    running_.clear();
    // Events fed by a handler during the loop land in queue_ and wait for the next Dispatch, so
    // running_ doesn't change under the iteration.
    running_.swap(queue_);
    for (const Queued& q : running_) {
        switch (q.kind) {
            case Queued::Kind::Pointer:
                Route(q.pointer);
                break;
            case Queued::Kind::KeyDown: {
                const auto k = static_cast<std::size_t>(q.key);
                bool taken = false;
                if (Object* selected = selected_.Get()) {
                    // OnKeyDown stands on the left of || so that every handler is called even
                    // after one has taken the key.
                    Send<ITextEditHandler>(selected,
                                           [&](ITextEditHandler& h) { taken = h.OnKeyDown(q.key) || taken; });
                }
                // A repeated KeyDown with no KeyUp between sets no new flag, though the selected
                // object's handlers still get it. A key taken by text editing isn't reported as
                // going down either.
                if (!keyHeld_[k] && !taken) {
                    keyDown_[k] = true;
                    keyDownModifiers_[k] =
                        static_cast<std::uint8_t>((keyHeld_[static_cast<std::size_t>(Key::Ctrl)] ? 1 : 0) |
                                                  (keyHeld_[static_cast<std::size_t>(Key::Shift)] ? 2 : 0));
                }
                // Set even for a taken key, so its repeats don't look like a new press once
                // editing ends. It comes after the modifier bits, so Ctrl's own press doesn't list
                // Ctrl as held.
                keyHeld_[k] = true;
                lastDevice_ = InputDevice::Keyboard;
                break;
            }
            case Queued::Kind::PadDown: {
                const auto b = static_cast<std::size_t>(q.pad);
                if (!padHeld_[b]) padDown_[b] = true;
                padHeld_[b] = true;
                lastDevice_ = InputDevice::Pad;
                break;
            }
            case Queued::Kind::PadUp:
                padHeld_[static_cast<std::size_t>(q.pad)] = false;
                break;
            case Queued::Kind::PadCount:
                // Only a rise in the count makes the pad the last device: going from 1 to 2 does,
                // from 2 to 1 does not.
                if (q.count > padCount_) lastDevice_ = InputDevice::Pad;
                // Without a pad, its buttons are up and the pointer leads again if the pad did.
                if (q.count == 0) {
                    padHeld_.fill(false);
                    if (lastDevice_ == InputDevice::Pad) lastDevice_ = InputDevice::Pointer;
                }
                padCount_ = q.count;
                break;
            case Queued::Kind::KeyUp: {
                const auto k = static_cast<std::size_t>(q.key);
                // keyDown_ is left alone, so a key pressed and released within one frame reports
                // both down and up, and not held.
                keyHeld_[k] = false;
                keyUp_[k] = true;
                break;
            }
            case Queued::Kind::Wheel: {
                if (!pointerEnabled_) break;
                RaycastResult hit;
                Object* target =
                    UIRaycaster::RaycastTop(scene_, q.pointer.position, hit) ? hit.object : nullptr;
                if (Object* handler = FindHandlerObject<IScrollHandler>(target)) {
                    // Built fresh so that scrolling doesn't disturb a press in progress. data.hit
                    // is the object under the pointer, while the handler may be one of its
                    // ancestors.
                    PointerEventData data;
                    data.position = q.pointer.position;
                    data.worldPosition = Camera::ReferenceToWorld(q.pointer.position);
                    data.hit = target;
                    Send<IScrollHandler>(handler, [&](IScrollHandler& h) { h.OnScroll(data, q.wheel); });
                }
                break;
            }
            case Queued::Kind::Text:
                // Text from several events in a frame is joined, and kept whether or not an object
                // is selected.
                text_ += q.text;
                if (Object* selected = selected_.Get()) {
                    Send<ITextEditHandler>(selected, [&](ITextEditHandler& h) { h.OnTextInput(q.text); });
                }
                break;
        }
    }
    running_.clear();
}

void InputSystem::Route(const PointerEvent& event) {
    if (event.pointerId < 0 || event.pointerId >= kMaxPointers) return;
    PointerState& state = pointers_[static_cast<std::size_t>(event.pointerId)];
    // Moves don't change the last device, so a nudged mouse doesn't take over from keyboard or
    // pad. An intercepted press does count, as this runs first.
    if (event.type == PointerEvent::Type::Down) lastDevice_ = InputDevice::Pointer;
    // Indexed, with the size read on each pass, because an interceptor may change the list while
    // it runs.
    for (std::size_t i = 0; i < interceptors_.size(); ++i) {
        // A copy: an interceptor may remove itself.
        auto fn = interceptors_[i].fn;
        // The first interceptor to return true consumes the event: later ones don't see it, and
        // the pointer's position and down or up flags stay as they were.
        if (fn && fn(event)) {
            if (event.type == PointerEvent::Type::Down) state.intercepted = true;
            if (event.type == PointerEvent::Type::Up) state.intercepted = false;
            return;
        }
    }
    // Checked after the interceptors, which therefore still receive events while pointer input is
    // disabled.
    if (!pointerEnabled_) return;
    switch (event.type) {
        case PointerEvent::Type::Down:
            RouteDown(state, event);
            break;
        case PointerEvent::Type::Move:
            RouteMove(state, event);
            break;
        case PointerEvent::Type::Up:
            RouteUp(state, event);
            break;
    }
}

void InputSystem::RouteDown(PointerState& state, const PointerEvent& event) {
    if (state.held) {
        // A lost up: close the previous press first, without a click.
        state.data.eligibleForClick = false;
        // RouteUp reads just the id and position, so this Down event can stand in for the missing
        // up. A drag under way gets a last move if the position differs, then its OnEndDrag.
        RouteUp(state, event);
    }
    state.intercepted = false;
    state.held = true;
    state.wentDown = true;
    PointerEventData& data = state.data;
    // Wipes what the previous press left, which RouteUp above still needed. pressPosition is then
    // kept unchanged to measure the drag distance.
    data = PointerEventData{};
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = event.position;
    data.worldPosition = Camera::ReferenceToWorld(event.position);
    data.eligibleForClick = true;

    RaycastResult hit;
    Object* target = UIRaycaster::RaycastTop(scene_, event.position, hit) ? hit.object : nullptr;
    data.hit = target;

    // A tap anywhere else ends text editing.
    if (Object* selected = selected_.Get();
        selected && (!target || (target != selected && !target->IsChildOf(*selected))))
        SetSelected(nullptr);

    Object* press = FindHandlerObject<IPointerDownHandler>(target);
    Object* click = FindHandlerObject<IPointerClickHandler>(target);
    // A control with just a click handler is remembered as the press, since RouteUp clicks only
    // when the object found there equals pointerPress. If a child handles the down and its parent
    // the click, the child is stored and the parent gets no click.
    data.pointerPress = press ? press : click;
    if (press) Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Looked up separately from the press, so a button inside a draggable list can take the press
    // while the list takes the drag.
    data.pointerDrag = FindHandlerObject<IDragHandler>(target);
}

void InputSystem::RouteMove(PointerState& state, const PointerEvent& event) {
    PointerEventData& data = state.data;
    // Must come before position is overwritten: from x 100 to 130 the delta is 30.
    data.delta = event.position - data.position;
    data.position = event.position;
    data.worldPosition = Camera::ReferenceToWorld(event.position);
    if (!state.held) return;
    Object* drag = data.pointerDrag.Get();
    if (!drag) return;
    // Distance is measured from the press, not the last move, so slow movement adds up: three
    // 4-pixel moves in one direction count as 12.
    if (!data.dragging && glm::length(event.position - data.pressPosition) >= kDragThreshold) {
        data.dragging = true;
        // A press that turns into a drag no longer clicks, and its control lets go.
        data.eligibleForClick = false;
        Object* press = data.pointerPress.Get();
        if (press && press != drag)
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Forgotten because it has just had its OnPointerUp; RouteUp would otherwise send a
        // second. When press and drag are the same object it is kept and gets OnPointerUp at the
        // real release.
        if (press != drag) data.pointerPress.Reset();
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The move that starts the drag also sends the first OnDrag, right after OnBeginDrag.
    if (data.dragging) Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void InputSystem::RouteUp(PointerState& state, const PointerEvent& event) {
    // An up with no routed press, such as one whose down was intercepted, does nothing.
    if (!state.held) return;
    // Applies the final movement first, so a release far from the press becomes a drag and loses
    // its click even if no move event came between.
    if (event.position != state.data.position)
        RouteMove(state, {PointerEvent::Type::Move, event.pointerId, event.position});
    // Cleared before the handlers run, so PointerHeld already answers false inside them.
    state.held = false;
    state.wentUp = true;
    PointerEventData& data = state.data;
    Object* press = data.pointerPress.Get();
    if (press) Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (data.eligibleForClick && press) {
        RaycastResult hit;
        // Tested afresh at the release point and after OnPointerUp, so sliding off the control
        // cancels the click, as does a handler that hides it.
        Object* under = UIRaycaster::RaycastTop(scene_, event.position, hit) ? hit.object : nullptr;
        Object* click = FindHandlerObject<IPointerClickHandler>(under);
        if (click && click == press)
            Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // Sent last, after any OnPointerUp, and only if the drag really began.
    if (data.dragging) {
        if (Object* drag = data.pointerDrag.Get())
            Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    // Both targets are dropped so that nothing refers to this press until the next down; the
    // position stays for PointerPosition.
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
}

}  // namespace Engine
