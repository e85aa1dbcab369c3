#pragma once
// ExperimentComponentReaders: lets templates carry the new look's marks: Exp10100NewUIImg with its
// alternative picture ("spriteA", a location) and "setNativeSize", and Exp10100NewUILeaf with its
// "swing" (degrees) and "halfPeriod" (seconds). The game calls Register once at start-up.
namespace Tarnwick::Experiment {

class ExperimentComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick::Experiment
