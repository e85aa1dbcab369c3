/*
 * Turns SDL controller events into pad buttons and connection counts for a WindowEvents receiver.
 * Start brings up the SDL layer, Handle then takes events one at a time, and Stop closes the pads
 * and the layer. Open pads and stick states are kept by joystick instance id, but the reports
 * carry no id, so presses from several pads arrive as one stream.
 */
#include "engine/window/Gamepads.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "engine/window/Window.h"

namespace Engine {
namespace {

// A stick direction counts past about half way and lets go below a quarter, so a resting stick
// near the threshold does not chatter.
constexpr int kPress = 16000;
// Between the two limits a direction keeps the state it had.
constexpr int kRelease = 8000;

// False for a button with no PadButton here, in which case out is left unset and must not be read.
bool ButtonOf(Uint8 button, PadButton& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            out = PadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = PadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = PadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = PadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = PadButton::Up;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = PadButton::Down;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = PadButton::Left;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = PadButton::Right;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = PadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = PadButton::Back;
            return true;
        default:
            return false;
    }
}

}  // namespace

Gamepads::~Gamepads() {
    Stop();
}

bool Gamepads::Start() {
    // A second Start must not initialise again: SDL counts these calls, and Stop makes one
    // matching quit.
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "Gamepads: no game-controller layer (%s); pads are ignored\n", SDL_GetError());
        return false;
    }
    started_ = true;
    return true;
}

void Gamepads::Stop() {
    if (!started_) return;
    // The pads are closed while the controller layer is still up, since their handles belong to
    // it.
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    open_.clear();
    sticks_.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

// The first motion of a pad creates its stick state with no direction held. Axes other than the
// left stick's two fall through without a report.
void Gamepads::Axis(int id, int axis, int value, WindowEvents& events) {
    Stick& stick = sticks_[id];
    // SDL sends a stream of positions, so a report goes out just when the held state flips.
    auto move = [&](bool& held, bool pressed, PadButton button) {
        if (pressed == held) return;
        held = pressed;
        events.OnPad(button, pressed);
    };
    const auto along = [&](bool negativeHeld, bool positiveHeld, int v, bool& negative, bool& positive,
                           PadButton minus, PadButton plus) {
        // The limit depends on whether the direction is held: 17000 presses Right, 12000 keeps it
        // and 7000 releases it. A jump from -20000 to 20000 releases Left before it presses Right.
        move(negative, v < (negativeHeld ? -kRelease : -kPress), minus);
        move(positive, v > (positiveHeld ? kRelease : kPress), plus);
    };
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        along(stick.left, stick.right, value, stick.left, stick.right, PadButton::Left, PadButton::Right);
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
        along(stick.up, stick.down, value, stick.up, stick.down, PadButton::Up, PadButton::Down);
}

bool Gamepads::Handle(const SDL_Event& e, WindowEvents& events) {
    if (!started_) return false;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In an added event, which is a device index; in the other pad events it is the
            // instance id. The id used as key therefore has to be asked of the opened pad.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                std::fprintf(stderr, "Gamepads: cannot open pad %d (%s)\n", e.cdevice.which, SDL_GetError());
                return true;
            }
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            // Opening a pad that is already open adds a reference in SDL. Closing here gives that
            // one back and leaves the stored handle valid.
            if (open_.count(id)) {
                SDL_GameControllerClose(pad);
                return true;
            }
            open_[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            std::printf("[pad] connected: %s\n", name ? name : "game pad");
            events.OnPads(Count());
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = open_.find(e.cdevice.which);
            // A pad that was not opened here does not change the count, so nothing is reported.
            if (it == open_.end()) return true;
            SDL_GameControllerClose(it->second);
            open_.erase(it);
            sticks_.erase(e.cdevice.which);
            std::printf("[pad] disconnected\n");
            events.OnPads(Count());
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton button;
            // An unmapped button is still a pad event and is taken, without a report.
            if (ButtonOf(e.cbutton.button, button)) events.OnPad(button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            Axis(e.caxis.which, e.caxis.axis, e.caxis.value, events);
            return true;
        default:
            return false;
    }
}

}  // namespace Engine
