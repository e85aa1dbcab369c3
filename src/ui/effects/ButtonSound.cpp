#include "ui/effects/ButtonSound.h"

#include "ui/effects/EffectServices.h"

namespace Tarnwick {

void ButtonSound::Awake() {
    Hook();
}

void ButtonSound::Hook() {
    if (listener_ >= 0) return;
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) return;
    button_ = button;
    listener_ = button->onClick.AddListener([this] { EffectServices::Play(eAudioClip); });
}

void ButtonSound::OnDestroy() {
    if (Engine::Button* button = button_.Get(); button && listener_ >= 0)
        button->onClick.RemoveListener(listener_);
    listener_ = -1;
}

}  // namespace Tarnwick
