#pragma once
// Input: the current scene's input queries in the short form game code reads them each frame
// ("did the back key go down?"). Everything answers false without a scene.
#include <glm/vec2.hpp>

#include "engine/input/Key.h"
#include "engine/input/PadButton.h"

namespace Engine {

class Input {
  public:
    // Button 0 is the primary pointer (mouse button or first touch).
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static bool GetMouseButton(int button = 0);
    // Reference pixels, top-left origin.
    static glm::vec2 MousePosition();
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKey(Key key);
    // key went down this frame with Key::Ctrl or Key::Shift held.
    static bool GetKeyDownWith(Key key, Key modifier);
    static bool GetPadDown(PadButton button);
    static bool GetPad(PadButton button);
    static int PadCount();
    static InputDevice LastDevice();
};

}  // namespace Engine
