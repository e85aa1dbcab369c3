#pragma once
// Exp10100NewUILeaf: a decoration of the new look, a leaf that sways about its pivot. Outside the new
// look its object hides itself when it wakes; in it, the leaf swings by swing degrees either side of
// where it was placed, one way in halfPeriod seconds, for as long as it is shown.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Tarnwick::Experiment {

class Exp10100NewUILeaf : public Engine::Component {
    ENGINE_COMPONENT(Exp10100NewUILeaf)

  public:
    float swing = 6.0f;
    float halfPeriod = 1.6f;

    Exp10100NewUILeaf() = default;
    // A copy waves on its own about the original's placed angle, even when copied mid-sway.
    Exp10100NewUILeaf(const Exp10100NewUILeaf& other)
        : Engine::Component(other),
          swing(other.swing),
          halfPeriod(other.halfPeriod),
          restAngle_(other.restAngle_),
          placed_(other.placed_) {}

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    float restAngle_ = 0.0f;
    bool placed_ = false;
    Engine::Tween wave_;
};

}  // namespace Tarnwick::Experiment
