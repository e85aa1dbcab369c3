/*
 * Sways an object around a remembered angle: Awake records it, OnEnable starts an endless tween
 * across it, and OnDisable stops the tween and restores it.
 */
#include "flow/experiments/Exp10100NewUILeaf.h"

#include "data/experiment/ExperimentUtils.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace Tarnwick::Experiment {

void Exp10100NewUILeaf::Awake() {
    // Copies inherit placed_, so one made mid-sway keeps the original's angle instead of reading
    // its own tilted one.
    if (!placed_) restAngle_ = Rect().LocalEulerAngles().z;
    placed_ = true;
    if (!ExperimentUtils::Exp10100NewUI()) GetObject().SetActive(false);
}

void Exp10100NewUILeaf::OnEnable() {
    if (!ExperimentUtils::Exp10100NewUI() || halfPeriod <= 0.0f) return;
    // Start from one side so the sway is even about the placed angle.
    Rect().SetLocalEulerAngles({0.0f, 0.0f, restAngle_ - swing});
    // With a rest angle of 10 and a swing of 6, this runs from 4 to 16 and back.
    wave_ = Engine::Tweens::LocalRotate(Rect(), {0.0f, 0.0f, restAngle_ + swing}, halfPeriod)
                .SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo);
}

void Exp10100NewUILeaf::OnDisable() {
    wave_.Kill();
    Rect().SetLocalEulerAngles({0.0f, 0.0f, restAngle_});
}

}  // namespace Tarnwick::Experiment
