#pragma once
// ReviewStarGroup: a row of five tappable stars that light up to the tapped one and go out above it,
// each with an animator ("Show"/"Hide") for the stepped shows. Once all five are lit the row is done
// and ignores taps. Listeners hear the tapped star's index.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Tarnwick::UI::UIComponents {

class ReviewStarGroup : public Engine::Component {
    ENGINE_COMPONENT(ReviewStarGroup)

  public:
    ReviewStarGroup() = default;
    ReviewStarGroup(const ReviewStarGroup& other)
        : Engine::Component(other), stars(other.stars), animators(other.animators) {}

    // Set in the template.
    std::vector<Engine::Button*> stars;
    std::vector<Engine::Animator*> animators;

    int maxActiveIndex = -1;
    bool GiveFive = false;
    Engine::Event<int> starClick;

    void OnStarClick(int i);
    void DirectShow(int min, int max);
    void DirectHide(int min, int max);
    Engine::Routine OpenShow();
    Engine::Routine StepShow(int min, int max, float delay);
    Engine::Routine StepHide(int min, int max, float delay);
    int AddStarClickListener(std::function<void(int)> handler);
    void RemoveStarClickListener(int id);

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    Engine::Animator* AnimatorOf(int i) const;
    Engine::Object* StarOf(int i) const;
    void StopSteps();

    Engine::RoutineHandle steps;
};

}  // namespace Tarnwick::UI::UIComponents
