#pragma once
// Input: the current scene's input queries in the short form game code reads them each frame
// ("did the back key go down?"). Everything answers false without a scene.
#include <glm/vec2.hpp>

#include "engine/input/Key.h"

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
};

}  // namespace Engine
