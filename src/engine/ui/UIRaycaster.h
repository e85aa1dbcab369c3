#pragma once
// UIRaycaster: which tap targets lie under a point, topmost first. A tap target is an enabled graphic
// with raycastTarget on, whose canvas groups all block taps, whose masks contain the point, and whose
// rectangle (HitTest) contains it; drawn later means on top.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Graphic;
class Object;
class Scene;

struct RaycastResult {
    Graphic* graphic = nullptr;
    Object* object = nullptr;
    int sortingOrder = 0;
    int drawIndex = 0;         // position in the draw order
    bool interactable = true;  // the canvas groups above allow interaction
};

class UIRaycaster {
  public:
    // position in reference pixels (top-left origin).
    static void RaycastAll(Scene& scene, glm::vec2 position, std::vector<RaycastResult>& out);
    static bool RaycastTop(Scene& scene, glm::vec2 position, RaycastResult& out);
};

}  // namespace Engine
