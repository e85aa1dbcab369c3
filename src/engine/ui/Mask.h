#pragma once
// Mask: clips the object's children to the shape of the graphic on the same object (its sprite's
// opaque pixels, drawn into the stencil buffer). Taps outside the mask's rectangle miss the children.
// showMaskGraphic off draws the shape into the stencil only.
#include "engine/core/Component.h"

namespace Engine {

class Graphic;

class Mask : public Component {
    ENGINE_COMPONENT(Mask)
  public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }
    // Pixels below this alpha are outside the mask shape.
    float AlphaCutoff() const { return alphaCutoff_; }
    void SetAlphaCutoff(float cutoff) { alphaCutoff_ = cutoff; }
    // The graphic whose shape clips (the one on this object), or null.
    Graphic* MaskGraphic() const;
    std::uint32_t KindBits() const override;
    // Whether a world point passes this mask (inside its rectangle).
    bool Contains(glm::vec3 worldPoint) const;

  private:
    bool showMaskGraphic_ = true;
    float alphaCutoff_ = 0.01f;
};

}  // namespace Engine
