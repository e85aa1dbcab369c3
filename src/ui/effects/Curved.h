#pragma once
// Curved: bends a text along a curve: every vertex rises by the curve's value at its place across the
// rectangle (0 at the left edge, 1 at the right), times the multiplier.
#include "engine/tween/AnimationCurve.h"
#include "ui/effects/BaseMeshEffect.h"

namespace Tarnwick::TextEffect {

class Curved : public BaseMeshEffect {
    ENGINE_COMPONENT(Curved)
  public:
    Engine::AnimationCurve curveForText = Engine::AnimationCurve::Line(0.0f, 0.0f, 1.0f, 10.0f);
    float curveMultiplier = 1.0f;

    void ModifyMesh(Engine::UIMesh& mesh) override;
};

}  // namespace Tarnwick::TextEffect
