#pragma once
// Gradient: shades each line of a text from bottomColor at its lowest glyph bottom to topColor at its
// highest glyph top, blending the colours in 8-bit steps as vertex colours are stored.
#include "engine/core/Color.h"
#include "ui/effects/BaseMeshEffect.h"

namespace Tarnwick::TextEffect {

class Gradient : public BaseMeshEffect {
    ENGINE_COMPONENT(Gradient)
  public:
    Engine::Color topColor = Engine::Colors::White;
    Engine::Color bottomColor = Engine::Colors::Black;

    void ModifyMesh(Engine::UIMesh& mesh) override;
    // 8-bit blend of two colours at t (0 gives a), as a vertex colour stores it.
    static Engine::Color Lerp8(const Engine::Color& a, const Engine::Color& b, float t);
    // Each line's top (highest top-left y) and bottom (lowest bottom-right y), and t of a y between them.
    static float LinePosition(float y, float top, float bottom);
};

}  // namespace Tarnwick::TextEffect
