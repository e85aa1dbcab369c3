#pragma once
// Gamepads: game pads through SDL's game-controller layer, opened and closed as they come and go
// (hot-plug; pads already plugged in arrive as "added" when the layer starts). Buttons come out by
// their place on the pad; the left stick comes out as the four directions, with a dead zone.
#include <map>

#include "engine/input/PadButton.h"

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

class WindowEvents;

class Gamepads {
  public:
    ~Gamepads();
    // Starts the controller layer; false (and no pads) when SDL cannot.
    bool Start();
    void Stop();
    // True when the event was a pad's (and was told to events).
    bool Handle(const SDL_Event& event, WindowEvents& events);
    int Count() const { return static_cast<int>(open_.size()); }

  private:
    struct Stick {
        bool left = false, right = false, up = false, down = false;
    };
    void Axis(int id, int axis, int value, WindowEvents& events);

    bool started_ = false;
    std::map<int, _SDL_GameController*> open_;  // by joystick instance id
    std::map<int, Stick> sticks_;
};

}  // namespace Engine
