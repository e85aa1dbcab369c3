#pragma once
// Easing: the standard easing curves as pure functions of normalised time. Every curve maps 0 to 0 and
// 1 to 1 exactly, so a tween's ends never drift; back and elastic may overshoot in between.
#include "engine/tween/TweenTypes.h"

namespace Engine {

class Easing {
  public:
    // Eased progress for t in [0, 1]. overshoot is the back curves' overshoot and the elastic curves'
    // amplitude; period is the elastic period (both ignored by the other curves). Custom gives t.
    static float Evaluate(Ease ease, float t, float overshoot = TweenDefaults::backOvershoot,
                          float period = TweenDefaults::elasticPeriod);
    // The name used in templates and logs ("OutQuad"), and back; unknown names give fallback.
    static const char* Name(Ease ease);
    static Ease FromName(const char* name, Ease fallback = TweenDefaults::ease);
};

}  // namespace Engine
