/*
 * Checks a component's own state before passing requests to its scene, which runs the lifecycle
 * calls, the destroy queue and the routines. Requests that come before the component has an
 * object, or once it is being destroyed, are mostly dropped here.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace Engine {

Component::~Component() {
    Lifetime::Release(token_);
}

RectTransform& Component::Rect() const {
    return object_->Rect();
}
Scene& Component::GetScene() const {
    return object_->GetScene();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && object_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the early return, so a change made on an inactive object is remembered even
    // though no callback runs.
    enabled_ = enabled;
    Object::NoteStructureChange();
    if (!object_ || destroying_ || !object_->ActiveInHierarchy()) return;
    Scene& scene = object_->GetScene();
    if (enabled) {
        if (!awoken_) scene.Awaken(*this);
        // Tested afresh because code run while awakening may disable the component, enable it
        // already or deactivate its object.
        if (enabled_ && !onEnableCalled_ && object_->ActiveInHierarchy()) scene.EnableComponent(*this);
    } else if (onEnableCalled_) {
        scene.DisableComponent(*this);
    }
}

void Component::Destroy() {
    if (destroying_ || !object_) return;
    object_->GetScene().QueueDestroy(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_ || !object_->ActiveInHierarchy() || destroying_) {
        Log::Warning("Routine not started: \"{}\" ({}) is inactive or destroyed",
                     object_ ? object_->Path() : "?", TypeName());
        return {};
    }
    return object_->GetScene().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (object_ && !handle.IsEmpty()) object_->GetScene().Routines().Stop(handle);
    // Cleared even when nothing was stopped, so the caller never keeps a stale handle.
    handle = {};
}

void Component::StopAllRoutines() {
    if (object_) object_->GetScene().Routines().StopAllOf(this);
}

}  // namespace Engine
