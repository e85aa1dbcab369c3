/*
 * Keeps one installed context for the whole process and answers each service request from it,
 * putting a shared do-nothing object in place of a null pointer. Install replaces the context
 * outright, while a Scope swaps one in and restores the earlier one when it ends.
 */
#include "context/GameContext.h"

#include <utility>

#include "engine/core/Camera.h"
#include "engine/window/ScreenFit.h"

namespace Tarnwick {

namespace {

GameContext& Installed() {
    static GameContext context;
    return context;
}

template <class Service>
Service& OrDefault(Service* service) {
    // One default object per service type, made the first time that service is found null.
    static Service harmless;
    return service != nullptr ? *service : harmless;
}

}  // namespace

IDevice::Display IDevice::CurrentDisplay() {
    const Engine::ScreenFit::Insets insets = Engine::ScreenFit::SimulatedInsets();
    Display d;
    const glm::vec2 screen = Engine::Camera::ScreenSize();
    d.width = screen.x;
    d.height = screen.y;
    d.x = insets.left;
    d.y = insets.bottom;
    // With a width of 1000 and insets of 20 left and 30 right, x is 20 and safeWidth 950.
    d.safeWidth = d.width - insets.left - insets.right;
    d.safeHeight = d.height - insets.top - insets.bottom;
    return d;
}

IAds& GameContext::Ads() {
    return OrDefault(Installed().ads);
}

IAnalytics& GameContext::Analytics() {
    return OrDefault(Installed().analytics);
}

IAudio& GameContext::Audio() {
    return OrDefault(Installed().audio);
}

ITexts& GameContext::Texts() {
    return OrDefault(Installed().texts);
}

IDevice& GameContext::Device() {
    return OrDefault(Installed().device);
}

const GameContext& GameContext::Current() {
    return Installed();
}

void GameContext::Install(GameContext context) {
    Installed() = std::move(context);
}

GameContext::Scope::Scope(GameContext context) : previous_(std::move(Installed())) {
    Installed() = std::move(context);
}

GameContext::Scope::~Scope() {
    // Nested scopes must end in reverse order of creation. An Install made during a scope is
    // undone here as well.
    Installed() = std::move(previous_);
}

}  // namespace Tarnwick
