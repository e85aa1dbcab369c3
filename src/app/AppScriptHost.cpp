/*
 * Carries a scenario's actions into the running scene: input goes straight to the InputSystem
 * belonging to scene_, time comes from that scene's clock, and screenshots go through the graphics
 * host. The scene, session and host are held by reference and must outlive this object. Key and
 * pad presses send down and up within one call, so no frame passes between them.
 */
#include "app/AppScriptHost.h"

#include <iostream>

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/window/GraphicsHost.h"
#include "engine/window/GraphicsSession.h"

namespace Drovak {

long AppScriptHost::Frame() const {
    return static_cast<long>(scene_.Clock().FrameCount());
}

double AppScriptHost::Seconds() const {
    return scene_.Clock().UnscaledTime();
}

void AppScriptHost::PointerDown(const glm::vec2& reference) {
    Engine::InputSystem::Of(scene_).PointerDown(reference);
}

void AppScriptHost::PointerUp(const glm::vec2& reference) {
    Engine::InputSystem::Of(scene_).PointerUp(reference);
}

void AppScriptHost::PointerMove(const glm::vec2& reference) {
    Engine::InputSystem::Of(scene_).PointerMove(reference);
}

void AppScriptHost::Wheel(const glm::vec2& reference, const glm::vec2& steps) {
    Engine::InputSystem::Of(scene_).Wheel(reference, steps);
}

void AppScriptHost::PressKey(Engine::Key key) {
    Engine::InputSystem::Of(scene_).KeyDown(key);
    Engine::InputSystem::Of(scene_).KeyUp(key);
}

void AppScriptHost::PressChord(Engine::Key modifier, Engine::Key key) {
    auto& input = Engine::InputSystem::Of(scene_);
    // The modifier goes down first and comes up last, so both events of the key arrive while it is
    // held.
    input.KeyDown(modifier);
    input.KeyDown(key);
    input.KeyUp(key);
    input.KeyUp(modifier);
}

void AppScriptHost::PressPad(Engine::PadButton button) {
    Engine::InputSystem::Of(scene_).PadDown(button);
    Engine::InputSystem::Of(scene_).PadUp(button);
}

void AppScriptHost::SetPads(int count) {
    Engine::InputSystem::Of(scene_).PadsConnected(count);
}

void AppScriptHost::TypeText(const std::string& utf8) {
    Engine::InputSystem::Of(scene_).TextInput(utf8);
}

void AppScriptHost::SetFocus(bool focused) {
    scene_.SetFocus(focused);
}

void AppScriptHost::Back() {
    // As the window does it: the phone's back key goes down and up within one frame.
    Engine::InputSystem::Of(scene_).KeyDown(Engine::Key::Escape);
    Engine::InputSystem::Of(scene_).KeyUp(Engine::Key::Escape);
}

bool AppScriptHost::Screenshot(const std::string& path, std::string& error) {
    // Asked before writing, so a run that draws nothing reports that reason instead of blaming the
    // path. error is set on the failing paths alone; after a success it keeps its old content.
    if (!session_.Draws()) {
        error = "this run draws nothing (no GL ES context could be made)";
        return false;
    }
    if (!host_.WriteScreenshot(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::ostream& AppScriptHost::Out() {
    return std::cout;
}

}  // namespace Drovak
