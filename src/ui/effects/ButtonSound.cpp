/*
 * Adds a click listener to the button on the same object and plays the clip chosen by eAudioClip,
 * which is read at click time, so a later change to it counts.
 */
#include "ui/effects/ButtonSound.h"

#include "context/GameContext.h"

namespace Tarnwick {

void ButtonSound::Awake() {
    Hook();
}

void ButtonSound::Hook() {
    // Awake and Start both come here; this test keeps one click from playing the sound twice.
    if (listener_ >= 0) return;
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) return;
    button_ = button;
    listener_ = button->onClick.AddListener([this] {
        // A number outside the clip list (a damaged template) stays silent.
        if (eAudioClip >= 0 && eAudioClip < Utility::kAudioClipCount)
            GameContext::Audio().PlaySe(static_cast<Utility::AudioClipEnum>(eAudioClip));
    });
}

void ButtonSound::OnDestroy() {
    // The reference may be empty by now if the button went first.
    if (Engine::Button* button = button_.Get(); button && listener_ >= 0)
        button->onClick.RemoveListener(listener_);
    listener_ = -1;
}

}  // namespace Tarnwick
