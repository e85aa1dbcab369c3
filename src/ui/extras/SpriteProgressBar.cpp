/*
 * Drives two separate scales: the fill's for progress, and the bar's own for showing and hiding.
 * Each has its own tween, so hiding the bar does not stop a running fill.
 */
#include "ui/extras/SpriteProgressBar.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace Quillon::UIComponents {

void SpriteProgressBar::Awake() {
    if (bar == nullptr) {
        Engine::Log::Warning("SpriteProgressBar: {} has no fill", GetObject().Path());
        return;
    }
    // The authored x scale stands for a full bar: at 0.8, progress 0.5 gives an x of 0.4.
    maxScale = bar->Rect().LocalScale().x;
}

void SpriteProgressBar::RemapReferences(const Engine::CloneMap& map) {
    // The copy constructor takes the source's pointer, so without this a clone would move the
    // source's fill.
    map.Remap(bar);
}

void SpriteProgressBar::SetProgress(float progress) {
    if (bar == nullptr) return;
    const glm::vec3 s = bar->Rect().LocalScale();
    bar->Rect().SetLocalScale({maxScale * progress, 1.0f, s.z});
}

Engine::Tween SpriteProgressBar::ChangeProgress(float progress, float duration) {
    changeSq.Kill();
    if (bar == nullptr) return {};
    const glm::vec3 s = bar->Rect().LocalScale();
    changeSq = Engine::Tweens::Scale(bar->Rect(), glm::vec3(maxScale * progress, 1.0f, s.z), duration);
    return changeSq;
}

Engine::Tween SpriteProgressBar::Show() {
    showSq.Kill();
    showSq = Engine::Tweens::Scale(Rect(), 1.0f, 0.2f);
    return showSq;
}

Engine::Tween SpriteProgressBar::Hide() {
    showSq.Kill();
    showSq = Engine::Tweens::Scale(Rect(), 0.0f, 0.2f);
    return showSq;
}

void SpriteProgressBar::ShowImmediate() {
    // A show or hide still running would overwrite the scale set here.
    showSq.Kill();
    Rect().SetLocalScale(glm::vec3(1.0f));
}

void SpriteProgressBar::HideImmediate() {
    showSq.Kill();
    Rect().SetLocalScale(glm::vec3(0.0f));
}

}  // namespace Quillon::UIComponents
