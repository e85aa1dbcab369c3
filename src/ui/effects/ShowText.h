#pragma once
// ShowText: reveals a text character by character: with P the shown fraction, the quads from
// floor(P x quad count) on are fully transparent. Tweening P types a text out.
#include "ui/effects/BaseMeshEffect.h"

namespace Tarnwick::TextEffect {

class ShowText : public BaseMeshEffect {
    ENGINE_COMPONENT(ShowText)
  public:
    float P() const { return p; }
    // Clamped to [0, 1]; the text rebuilds.
    void SetP(float value);

    void ModifyMesh(Engine::UIMesh& mesh) override;

    float p = 1.0f;
};

}  // namespace Tarnwick::TextEffect
