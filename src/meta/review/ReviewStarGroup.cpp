/*
 * Keeps a row of stars in step with the last tap, either at once (DirectShow, DirectHide) or one
 * by one through animators (OpenShow, StepShow, StepHide). All of them share maxActiveIndex, the
 * highest lit star, with -1 for none. Awake ties each button to its index, and a tap reaches the
 * outside listeners before OnStarClick changes the row. GiveFive is set when star 4 is lit by
 * DirectShow or StepShow, and from then on OnStarClick leaves the row alone.
 */
#include "meta/review/ReviewStarGroup.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Waits.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"

namespace Tarnwick::UI::UIComponents {

void ReviewStarGroup::Awake() {
    maxActiveIndex = -1;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        if (stars[i] == nullptr) continue;
        stars[i]->onClick.AddListener([this, i] {
            // Listeners run first, so they still see the old maxActiveIndex, and they hear taps
            // that OnStarClick goes on to ignore.
            starClick.Invoke(i);
            OnStarClick(i);
        });
    }
}

Engine::Animator* ReviewStarGroup::AnimatorOf(int i) const {
    return i >= 0 && i < static_cast<int>(animators.size()) ? animators[i] : nullptr;
}

Engine::Object* ReviewStarGroup::StarOf(int i) const {
    if (i < 0 || i >= static_cast<int>(stars.size()) || stars[i] == nullptr) return nullptr;
    return stars[i]->GetObject().Find("Background/Star");
}

void ReviewStarGroup::StopSteps() {
    StopRoutine(steps);
}

// Changes only the stars between the old and new top. With maxActiveIndex 1, a tap on 3 shows 2
// and 3, while a tap on 0 hides 1. The tapped star stays lit, so taps cannot empty the row.
void ReviewStarGroup::OnStarClick(int i) {
    if (i == maxActiveIndex || GiveFive) return;
    StopSteps();
    if (i < maxActiveIndex)
        DirectHide(i + 1, maxActiveIndex);
    else
        DirectShow(maxActiveIndex + 1, i);
}

void ReviewStarGroup::DirectShow(int min, int max) {
    if (max == 4) GiveFive = true;
    for (int i = min; i <= max; ++i) {
        // The animator is switched off so that it does not write over the state set by hand below.
        if (Engine::Animator* animator = AnimatorOf(i)) animator->SetEnabled(false);
        if (Engine::Object* star = StarOf(i)) {
            star->SetActive(true);
            star->Rect().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    maxActiveIndex = max;
}

void ReviewStarGroup::DirectHide(int min, int max) {
    for (int i = max; i >= min; --i) {
        if (Engine::Animator* animator = AnimatorOf(i)) animator->SetEnabled(false);
        if (Engine::Object* star = StarOf(i)) star->SetActive(false);
    }
    // The star below the hidden range becomes the top: hiding 2 to 4 leaves 1, and hiding from 0
    // leaves -1.
    maxActiveIndex = min - 1;
}

// Lights the stars 0.1 s apart, then hides them together. GiveFive stays untouched, so the row can
// still be tapped afterwards.
Engine::Routine ReviewStarGroup::OpenShow() {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        maxActiveIndex = i;
        if (Engine::Animator* animator = AnimatorOf(i)) animator->SetTrigger("Show");
        co_await Engine::WaitSeconds(0.1);
    }
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (Engine::Animator* animator = AnimatorOf(i)) animator->SetTrigger("Hide");
    maxActiveIndex = -1;
}

// The index rises with each star, so a run stopped midway leaves it at the last star triggered.
// GiveFive is set before the first star, which shuts out taps during the steps.
Engine::Routine ReviewStarGroup::StepShow(int min, int max, float delay) {
    if (max == 4) GiveFive = true;
    for (int i = min; i <= max; ++i) {
        if (Engine::Animator* animator = AnimatorOf(i)) animator->SetTrigger("Show");
        maxActiveIndex = i;
        co_await Engine::WaitSeconds(delay);
    }
}

Engine::Routine ReviewStarGroup::StepHide(int min, int max, float delay) {
    for (int i = max; i >= min; --i) {
        if (Engine::Animator* animator = AnimatorOf(i)) animator->SetTrigger("Hide");
        maxActiveIndex = i - 1;
        co_await Engine::WaitSeconds(delay);
    }
}

int ReviewStarGroup::AddStarClickListener(std::function<void(int)> handler) {
    return starClick.AddListener(std::move(handler));
}

void ReviewStarGroup::RemoveStarClickListener(int id) {
    starClick.RemoveListener(id);
}

void ReviewStarGroup::RemapReferences(const Engine::CloneMap& map) {
    for (auto*& star : stars) map.Remap(star);
    for (auto*& animator : animators) map.Remap(animator);
}

}  // namespace Tarnwick::UI::UIComponents
