/*
 * Finds the graphic that gives the mask its shape and tests world points against the mask's
 * rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiKind.h"

namespace Engine {

std::uint32_t Mask::KindBits() const {
    return UiKind::Mask;
}

Graphic* Mask::MaskGraphic() const {
    return GetObject().GetComponent<Graphic>();
}

bool Mask::Contains(glm::vec3 worldPoint) const {
    // The test runs in local space and ignores depth.
    const glm::vec3 local = Rect().InverseTransformPoint(worldPoint);
    return Rect().GetRect().Contains(glm::vec2(local));
}

}  // namespace Engine
