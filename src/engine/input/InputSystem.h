#pragma once
// InputSystem: the scene's pointer and key input, without a window. The window (or a script, or a test)
// feeds events by position in reference pixels (1080 x 1920, top-left origin); they queue and are routed
// in the frame's input phase: interceptors first (an advert overlay takes taps before the scene), then
// the topmost tap target by canvas sorting order and sibling order (see UIRaycaster) gets pointer down,
// up and click, or the drag. The per-frame queries (went down this frame, back key) read the same events.
#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/SceneExtension.h"
#include "engine/input/Key.h"
#include "engine/input/PadButton.h"
#include "engine/input/PointerEventData.h"

namespace Engine {

class Object;
class Scene;

// A raw pointer event as interceptors see it.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int pointerId = 0;
    glm::vec2 position{0.0f};  // reference pixels, top-left origin
};

class InputSystem : public SceneExtension {
  public:
    static constexpr int kMaxPointers = 10;
    // A press that moves this far (reference pixels) becomes a drag and no longer clicks.
    static constexpr float kDragThreshold = 20.0f;

    explicit InputSystem(Scene& scene);
    ~InputSystem() override;
    static InputSystem& Of(Scene& scene);
    // The current scene's, or null without a scene.
    static InputSystem* Current();

    // --- Feeding (queued until the next input phase) ---
    void PointerDown(glm::vec2 position, int pointerId = 0);
    void PointerMove(glm::vec2 position, int pointerId = 0);
    void PointerUp(glm::vec2 position, int pointerId = 0);
    // Down and up at one place, routed in the same frame.
    void Tap(glm::vec2 position, int pointerId = 0);
    // The mouse wheel at a position (wheel steps; y > 0 is away from the user).
    void Wheel(glm::vec2 position, glm::vec2 delta);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Typed text (UTF-8) for the selected text field.
    void TextInput(std::string utf8);
    void PadDown(PadButton button);
    void PadUp(PadButton button);
    // The number of pads now connected (hot-plug); a pad coming in counts as pad input.
    void PadsConnected(int count);

    // --- Per-frame queries ---
    // The primary pointer (id 0) went down / up this frame (not counting intercepted events).
    bool PointerWentDown(int pointerId = 0) const;
    bool PointerWentUp(int pointerId = 0) const;
    bool PointerHeld(int pointerId = 0) const;
    glm::vec2 PointerPosition(int pointerId = 0) const;
    bool KeyWentDown(Key key) const;
    bool KeyWentUp(Key key) const;
    bool KeyHeld(Key key) const;
    // The key went down this frame while `modifier` (Key::Ctrl or Key::Shift) was held.
    bool KeyWentDownWith(Key key, Key modifier) const;
    // The key was handled (a text field took Escape): later KeyWentDown calls this frame answer false.
    void UseKey(Key key);
    bool PadWentDown(PadButton button) const;
    bool PadHeld(PadButton button) const;
    int PadCount() const { return padCount_; }
    // Pointer until a key or pad button is pressed; then whichever gave input last.
    InputDevice LastDevice() const { return lastDevice_; }
    // Text typed this frame.
    const std::string& TextThisFrame() const { return text_; }

    // --- Routing ---
    // fn sees every pointer event before the scene; returning true takes it from the scene. Higher
    // priority runs first. Returns an id for RemoveInterceptor.
    int AddInterceptor(std::function<bool(const PointerEvent&)> fn, int priority = 0);
    void RemoveInterceptor(int id);
    // The topmost tap target at a position, or null (what a tap there would hit).
    Object* TargetAt(glm::vec2 position) const;
    // Off: pointer events are dropped (keys still count).
    void SetPointerEnabled(bool enabled) { pointerEnabled_ = enabled; }

    // The object with keyboard focus (a text field), or null.
    Object* Selected() const;
    void SetSelected(Object* object);

    // Runs the queue (the scene calls this in the input phase; tests may too).
    void Dispatch();

  private:
    struct Queued {
        enum class Kind { Pointer, KeyDown, KeyUp, Text, Wheel, PadDown, PadUp, PadCount } kind;
        PointerEvent pointer;
        Key key = Key::Unknown;
        std::string text;
        glm::vec2 wheel{0.0f};
        PadButton pad = PadButton::A;
        int count = 0;
    };
    struct PointerState {
        PointerEventData data;
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
        bool intercepted = false;
    };
    struct Interceptor {
        int id;
        int priority;
        std::function<bool(const PointerEvent&)> fn;
    };
    void Route(const PointerEvent& event);
    void RouteDown(PointerState& state, const PointerEvent& event);
    void RouteMove(PointerState& state, const PointerEvent& event);
    void RouteUp(PointerState& state, const PointerEvent& event);

    Scene& scene_;
    int systemId_ = -1;
    std::vector<Queued> queue_;
    std::vector<Queued> running_;
    std::array<PointerState, kMaxPointers> pointers_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyHeld_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyDown_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyUp_{};
    // Per key that went down this frame: bit 0 Ctrl, bit 1 Shift held at that moment.
    std::array<std::uint8_t, static_cast<std::size_t>(Key::Count)> keyDownModifiers_{};
    std::array<bool, static_cast<std::size_t>(PadButton::Count)> padHeld_{};
    std::array<bool, static_cast<std::size_t>(PadButton::Count)> padDown_{};
    int padCount_ = 0;
    InputDevice lastDevice_ = InputDevice::Pointer;
    std::string text_;
    std::vector<Interceptor> interceptors_;
    int nextInterceptorId_ = 0;
    Ref<Object> selected_;
    bool pointerEnabled_ = true;
};

}  // namespace Engine
