/*
 * Answers input queries through the current scene's InputSystem, fetched on each call so that a
 * change of scene takes effect at once. The first query in a scene can create that system. The
 * answers describe the state its last dispatch left, not events still queued.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace Engine {

// The button number is used as a pointer id, so button 1 and the pointer with id 1 share the same
// state. An id out of range answers false.
bool Input::GetMouseButtonDown(int button) {
    auto* input = InputSystem::Current();
    return input && input->PointerWentDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    auto* input = InputSystem::Current();
    return input && input->PointerWentUp(button);
}
bool Input::GetMouseButton(int button) {
    auto* input = InputSystem::Current();
    return input && input->PointerHeld(button);
}
// Follows pointer 0; without a scene it is the origin.
glm::vec2 Input::MousePosition() {
    auto* input = InputSystem::Current();
    return input ? input->PointerPosition(0) : glm::vec2(0.0f);
}
bool Input::GetKeyDown(Key key) {
    auto* input = InputSystem::Current();
    return input && input->KeyWentDown(key);
}
bool Input::GetKeyUp(Key key) {
    auto* input = InputSystem::Current();
    return input && input->KeyWentUp(key);
}
bool Input::GetKey(Key key) {
    auto* input = InputSystem::Current();
    return input && input->KeyHeld(key);
}

bool Input::GetKeyDownWith(Key key, Key modifier) {
    auto* input = InputSystem::Current();
    return input && input->KeyWentDownWith(key, modifier);
}
bool Input::GetPadDown(PadButton button) {
    auto* input = InputSystem::Current();
    return input && input->PadWentDown(button);
}
bool Input::GetPad(PadButton button) {
    auto* input = InputSystem::Current();
    return input && input->PadHeld(button);
}
int Input::PadCount() {
    auto* input = InputSystem::Current();
    return input ? input->PadCount() : 0;
}
// Pointer is the answer when no scene exists.
InputDevice Input::LastDevice() {
    auto* input = InputSystem::Current();
    return input ? input->LastDevice() : InputDevice::Pointer;
}

}  // namespace Engine
