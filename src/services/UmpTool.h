#pragma once
// UmpTool: a component that starts the consent flow when it starts.
#include "engine/core/Component.h"

namespace Nimbrel {

class UmpTool : public Engine::Component {
    ENGINE_COMPONENT(UmpTool)
  protected:
    void Start() override;
};

}  // namespace Nimbrel
