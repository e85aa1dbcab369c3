/*
 * Drives one voice of the shared AudioDevice through its id. Volume and mute are stored separately
 * and sent on as one effective volume, so unmuting restores the old level. The id is kept after a
 * sound ends by itself, until Stop or the next Play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace Engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Before any Play the id is 0, which the device ignores; the stored volume then applies at the
    // next Play.
    AudioDevice::I().SetVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    AudioDevice::I().SetVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    voice_ = AudioDevice::I().Play(clip, mute_ ? 0.0f : volume_, loop);
}

void AudioSource::Stop() {
    if (voice_) AudioDevice::I().Stop(voice_);
    voice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!voice_ || paused_) return;
    AudioDevice::I().Pause(voice_);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    AudioDevice::I().Resume(voice_);
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return voice_ && AudioDevice::I().IsPlaying(voice_);
}

float AudioSource::Time() const {
    return voice_ ? AudioDevice::I().Position(voice_) : 0.0f;
}

}  // namespace Engine
