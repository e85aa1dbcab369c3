#pragma once
// ContentSizeFitter: sizes its own rectangle to what its content wants (the layout group's or the
// graphic's preferred size), per axis; a scroll view's content column uses it to grow with its rows.
#include "engine/core/Component.h"

namespace Engine {

class ContentSizeFitter : public Component {
    ENGINE_COMPONENT(ContentSizeFitter)
  public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void ApplyFit();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
