#pragma once
// UIAdaptWholeScreen: stretches a cover (a pop-up's dim) over the whole screen, edge to edge, even when
// its form sits in the safe area: the notch and home bar strips are dimmed too instead of showing the
// screen below at full brightness. Where the form already covers the screen it changes nothing.
#include "engine/core/Component.h"

namespace Tarnwick::UI {

class UIAdaptWholeScreen : public Engine::Component {
    ENGINE_COMPONENT(UIAdaptWholeScreen)

  protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Tarnwick::UI
