// A virtual pad plugged in, pressed, tilted and pulled out, through SDL's game-controller layer.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/window/Gamepads.h"
#include "engine/window/Window.h"

namespace Engine {
namespace {

struct PadRecorder : WindowEvents {
    std::vector<std::string> log;
    void OnPad(PadButton button, bool down) override {
        log.push_back(std::to_string(static_cast<int>(button)) + (down ? " down" : " up"));
    }
    void OnPads(int count) override { log.push_back("pads " + std::to_string(count)); }
};

void Drain(Gamepads& pads, PadRecorder& events) {
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) pads.Handle(e, events);
}

std::string Is(PadButton button, const char* how) {
    return std::to_string(static_cast<int>(button)) + how;
}

TEST(Gamepads, HotPlugButtonsAndTheStick) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // SDL drops pad events while the program has windows but none has the focus: an earlier test in
    // this program may have left one (the shared GL context's hidden window).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Gamepads pads;
    if (!pads.Start()) GTEST_SKIP() << "no game-controller layer";
    PadRecorder events;
    Drain(pads, events);
    events.log.clear();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    Drain(pads, events);
    ASSERT_EQ(events.log, (std::vector<std::string>{"pads 1"}));
    ASSERT_EQ(pads.Count(), 1);
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);

    events.log.clear();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    Drain(pads, events);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
    Drain(pads, events);
    // The stick: a small tilt is nothing, past half way is Right, back near the middle lets go.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 6000);
    Drain(pads, events);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Drain(pads, events);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 12000);
    Drain(pads, events);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    Drain(pads, events);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -30000);
    Drain(pads, events);
    EXPECT_EQ(events.log,
              (std::vector<std::string>{Is(PadButton::A, " down"), Is(PadButton::A, " up"),
                                        Is(PadButton::Right, " down"), Is(PadButton::Right, " up"),
                                        Is(PadButton::Up, " down")}));

    events.log.clear();
    SDL_JoystickDetachVirtual(device);
    Drain(pads, events);
    // The held direction lets go as the pad leaves.
    EXPECT_EQ(events.log, (std::vector<std::string>{Is(PadButton::Up, " up"), "pads 0"}));
    pads.Stop();
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace Engine
