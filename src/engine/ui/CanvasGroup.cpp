/*
 * Combines the alpha and input gates of the groups on an object and its ancestors. Setters raise
 * one counter shared by all groups when a flag really changes, so callers know when to ask again.
 * Resolve walks upwards on each call and stores nothing.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/UiKind.h"

namespace Engine {

std::uint32_t CanvasGroup::KindBits() const {
    return UiKind::CanvasGroup;
}

void CanvasGroup::SetAlpha(float alpha) {
    // Leaves flagsVersion_ alone, so a cache keyed on FlagsVersion() must not hold alpha.
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool on) {
    if (interactable_ != on) ++flagsVersion_;
    interactable_ = on;
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
    if (blocksRaycasts_ != on) ++flagsVersion_;
    blocksRaycasts_ = on;
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (ignoreParentGroups_ != on) ++flagsVersion_;
    ignoreParentGroups_ = on;
}

CanvasGroup::State CanvasGroup::Resolve(const Object& object) {
    State state;
    for (const Object* node = &object; node; node = node->Parent()) {
        if (!(node->KindBits() & UiKind::CanvasGroup)) continue;
        bool stop = false;
        for (const auto& component : node->Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->Enabled() || group->IsDestroying()) continue;
            state.alpha *= group->alpha_;
            state.interactable = state.interactable && group->interactable_;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
            stop = stop || group->ignoreParentGroups_;
        }
        // Tested after all components of the object: alpha 0.5 under 0.5 gives 0.25, or 0.5 when
        // this object ignores its parents.
        if (stop) break;
    }
    return state;
}

}  // namespace Engine
