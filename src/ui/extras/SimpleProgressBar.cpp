/*
 * Drives two independent animations: the fill's size and the canvas group's alpha. Each has its
 * own tween handle, so changing progress never interrupts a fade. Awake must run before the show
 * and hide calls, which use the group unchecked.
 */
#include "ui/extras/SimpleProgressBar.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Quillon::UIComponents {

void SimpleProgressBar::Awake() {
    cg = GetObject().GetComponent<Engine::CanvasGroup>();
    if (cg == nullptr) cg = GetObject().AddComponent<Engine::CanvasGroup>();
    if (bar == nullptr) {
        Engine::Log::Warning("SimpleProgressBar: {} has no fill", GetObject().Path());
        return;
    }
    // The authored size stands for full progress: from 200 wide, 0.25 gives 50. Progress is not
    // clamped, so 1.5 would give 300.
    maxWidth = bar->Size().x;
    height = bar->Size().y;
}

void SimpleProgressBar::RemapReferences(const Engine::CloneMap& map) {
    if (bar == nullptr) return;
    // The clone map is given the owning object, and the rectangle is then taken from whatever
    // object it yields.
    Engine::Object* owner = &bar->GetObject();
    map.Remap(owner);
    bar = &owner->Rect();
}

void SimpleProgressBar::SetProgress(float progress) {
    if (bar != nullptr) bar->SetSize({maxWidth * progress, height});
}

Engine::Tween SimpleProgressBar::ChangeProgress(float progress, float duration) {
    changeSeq.Kill();
    // Without a fill the caller gets an empty tween.
    if (bar == nullptr) return {};
    changeSeq = Engine::Tweens::Size(*bar, {maxWidth * progress, height}, duration);
    return changeSeq;
}

Engine::Tween SimpleProgressBar::Show() {
    showSeq.Kill();
    showSeq = Engine::Tweens::Fade(*cg, 1.0f, 0.2f);
    return showSeq;
}

Engine::Tween SimpleProgressBar::Hide() {
    showSeq.Kill();
    showSeq = Engine::Tweens::Fade(*cg, 0.0f, 0.2f);
    return showSeq;
}

void SimpleProgressBar::ShowImmediate() {
    showSeq.Kill();
    cg->SetAlpha(1.0f);
}

void SimpleProgressBar::HideImmediate() {
    showSeq.Kill();
    cg->SetAlpha(0.0f);
}

}  // namespace Quillon::UIComponents
