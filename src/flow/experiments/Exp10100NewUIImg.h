#pragma once
// Exp10100NewUIImg: marks an image that looks different in the new look. When its object wakes in the
// new look, the image shows spriteA instead, or, when no spriteA was set, the "_test" picture beside
// its own sprite's location; setNativeSize then sizes the image to the new picture. Outside the new
// look, or when the picture is missing, the image keeps what it had.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::Experiment {

class Exp10100NewUIImg : public Engine::Component {
    ENGINE_COMPONENT(Exp10100NewUIImg)

  public:
    std::shared_ptr<Engine::Sprite> spriteA;
    bool setNativeSize = false;

  protected:
    void Awake() override;
};

}  // namespace Tarnwick::Experiment
