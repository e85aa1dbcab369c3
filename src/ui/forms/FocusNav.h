#pragma once
// FocusNav: moving a keyboard or game pad focus over things on screen. The buttons of a form that a
// player could tap now (active, interactable, visible, not shrunk away), in reading order, and the
// nearest one in a direction from the focused one, so arrows and the D-pad go where the eye expects.
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {
class Button;
class Object;
}  // namespace Engine

namespace Tarnwick::UI {

class FocusNav {
  public:
    enum class Direction { Left, Right, Up, Down };

    // Every button under root a tap could press now, top to bottom, then left to right.
    static std::vector<Engine::Button*> Buttons(Engine::Object& root);
    static bool Pressable(const Engine::Button& button);
    // The index among centres (reference pixels, y down) nearest to centres[from] in direction, or from
    // when none lies that way. from < 0 picks the first.
    static int Next(const std::vector<glm::vec2>& centres, int from, Direction direction);
    // A button's centre in reference pixels (top-left origin, y down).
    static glm::vec2 Centre(const Engine::Object& object);
};

}  // namespace Tarnwick::UI
