#pragma once
// AudioSource: a component that plays a clip, once or looping, at its own volume. Several sources
// play at once, each on its own mixer channel. Destroying or disabling the source stops its sound.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
  public:
    AudioSource() = default;
    // A copy has the settings, not the playing sound.
    AudioSource(const AudioSource& other)
        : Component(other),
          clip(other.clip),
          loop(other.loop),
          spatialBlend(other.spatialBlend),
          playOnAwake(other.playOnAwake),
          volume_(other.volume_),
          mute_(other.mute_) {}

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float spatialBlend = 0.0f;  // 0 = plain; sounds are never placed in space here
    bool playOnAwake = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Start the clip from its beginning (a sound already playing on this source is cut).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the clip.
    float Time() const;

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

  private:
    VoiceId voice_ = 0;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool paused_ = false;
};

}  // namespace Engine
