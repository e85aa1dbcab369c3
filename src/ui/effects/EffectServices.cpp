/*
 * Holds three replaceable functions in function-local statics, handed out by reference so that a
 * manager can assign its own. They are built on first use, so plugging in works whatever the order
 * of static initialisation. The wrappers test for an empty function first, since calling one would
 * throw.
 */
#include "ui/effects/EffectServices.h"

namespace Tarnwick {

std::function<void(int)>& EffectServices::PlaySound() {
    static std::function<void(int)> play;
    return play;
}

std::function<int(std::function<void()>)>& EffectServices::AddLanguageListener() {
    static std::function<int(std::function<void()>)> add;
    return add;
}

std::function<void(int)>& EffectServices::RemoveLanguageListener() {
    static std::function<void(int)> remove;
    return remove;
}

void EffectServices::Play(int clip) {
    if (PlaySound()) PlaySound()(clip);
}

// A listener offered before anything is plugged in is not kept: the caller gets -1, which
// StopListening ignores.
int EffectServices::ListenToLanguage(std::function<void()> listener) {
    return AddLanguageListener() ? AddLanguageListener()(std::move(listener)) : -1;
}

void EffectServices::StopListening(int id) {
    if (id >= 0 && RemoveLanguageListener()) RemoveLanguageListener()(id);
}

}  // namespace Tarnwick
