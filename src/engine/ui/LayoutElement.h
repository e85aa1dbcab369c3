#pragma once
// LayoutElement: overrides the sizes a layout group reads for this object (-1 leaves a value to the
// object's graphic or rectangle), or takes the object out of its parent's layout altogether.
#include "engine/core/Component.h"

namespace Engine {

class LayoutElement : public Component {
    ENGINE_COMPONENT(LayoutElement)
  public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
