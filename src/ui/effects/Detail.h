#pragma once
// Detail: writes where each vertex sits within its line into the second texture channel: x is 0 on a
// quad's left corners and 1 on its right ones, y runs 0 at the line's bottom to 1 at its top. A
// shader on the text lays a detail picture over each line from it.
#include "ui/effects/BaseMeshEffect.h"

namespace Tarnwick::TextEffect {

class Detail : public BaseMeshEffect {
    ENGINE_COMPONENT(Detail)
  public:
    void ModifyMesh(Engine::UIMesh& mesh) override;
};

}  // namespace Tarnwick::TextEffect
