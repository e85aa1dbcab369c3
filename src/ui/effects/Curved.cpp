/*
 * Shifts each vertex up by the curve's value at its place across the rectangle. With width 200 and
 * pivot 0.5, x = -100 is evaluated at 0, x = 0 at 0.5 and x = 100 at 1.
 */
#include "ui/effects/Curved.h"

namespace Tarnwick::TextEffect {

void Curved::ModifyMesh(Engine::UIMesh& mesh) {
    const float width = Rect().Size().x;
    // A zero width would divide by zero below.
    if (width <= 0.0f) return;
    const float pivotX = Rect().Pivot().x;
    for (Engine::UIVertex& v : mesh.Vertices())
        v.position.y += curveForText.Evaluate((width * pivotX + v.position.x) / width) * curveMultiplier;
}

}  // namespace Tarnwick::TextEffect
