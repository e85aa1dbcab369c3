/*
 * Tracks whether a control is pressed and interactable and keeps its graphic's tint in step. State
 * changes call RefreshTint, which either applies the new tint at once or records a start and a
 * goal; Update then advances that fade in real time. Update also polls for interaction changes
 * made by groups above.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    RefreshTint(true);
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Otherwise the control would come back looking pressed when switched on again.
    if (!on) pressed_ = false;
    RefreshTint(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::Resolve(GetObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshTint(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Done without asking IsInteractable, so a press ends even if the control was blocked
    // meanwhile.
    pressed_ = false;
    RefreshTint(false);
}

void Selectable::RemapReferences(const CloneMap& map) {
    map.Remap(targetGraphic_);
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Synchronised here so the first Update does not see a false change and start a fade.
    lastInteractable_ = IsInteractable();
    RefreshTint(true);
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic_.Get(); g && transition_ == Transition::ColorTint)
        g->SetTint(Engine::Colors::White);
}

Color Selectable::TargetTint() const {
    const bool interactable = IsInteractable();
    // Disabled wins over pressed.
    Color c = !interactable ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal;
    c *= colors_.colorMultiplier;
    return c;
}

void Selectable::RefreshTint(bool instant) {
    Graphic* g = targetGraphic_.Get();
    if (!g || transition_ != Transition::ColorTint) return;
    // Starts from the tint on screen, so interrupting a fade causes no jump.
    fadeFrom_ = g->Tint();
    fadeTo_ = TargetTint();
    if (instant || colors_.fadeDuration <= 0.0f) {
        g->SetTint(fadeTo_);
        // A zero fadeTime_ means no fade is running, which also cancels one in progress.
        fadeElapsed_ = fadeTime_ = 0.0f;
    } else {
        fadeTime_ = colors_.fadeDuration;
        fadeElapsed_ = 0.0f;
    }
}

void Selectable::Update() {
    // Groups above can switch interaction without telling us: follow them (only when some group or
    // the hierarchy changed, since resolving walks every ancestor).
    if (seenGroups_ != CanvasGroup::FlagsVersion() || seenHierarchy_ != Object::HierarchyVersion()) {
        seenGroups_ = CanvasGroup::FlagsVersion();
        seenHierarchy_ = Object::HierarchyVersion();
        const bool interactable = IsInteractable();
        if (interactable != lastInteractable_) {
            lastInteractable_ = interactable;
            if (!interactable) pressed_ = false;
            RefreshTint(false);
        }
    }
    if (fadeTime_ > 0.0f) {
        Graphic* g = targetGraphic_.Get();
        fadeElapsed_ += Time::UnscaledDeltaTime();
        const float t = fadeElapsed_ >= fadeTime_ ? 1.0f : fadeElapsed_ / fadeTime_;
        if (g) g->SetTint(Colors::Lerp(fadeFrom_, fadeTo_, t));
        if (t >= 1.0f) fadeTime_ = 0.0f;
    }
}

}  // namespace Engine
