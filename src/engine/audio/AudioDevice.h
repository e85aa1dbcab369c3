#pragma once
// AudioDevice: the sound output (SDL2_mixer). Every effect plays on a channel of its own, so effects
// started in one frame play together; the channel pool grows instead of cutting a sound off. A silent
// device (tests, --headless, or no sound card) accepts the same calls and keeps voices' timing.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <unordered_map>

namespace Engine {

using VoiceId = int;  // 0 = no voice

class AudioDevice {
public:
    // The process's device; silent until Open succeeds.
    static AudioDevice& I();

    // Open the sound card; with silent set, or when it fails (logged), stay silent.
    bool Open(bool silent);
    void Close();
    bool IsSilent() const { return silent_; }

    // Start a clip at a volume in [0, 1], looping for ever when asked.
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
    void Stop(VoiceId voice);
    void Pause(VoiceId voice);
    void Resume(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;
    // Seconds played so far (silent voices count along with Advance).
    float Position(VoiceId voice) const;
    // Move silent voices' clocks on by a frame's real time and end the finished ones.
    void Advance(float seconds);
    int ActiveVoices() const;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        int channel = -1;
        bool loop = false;
        bool paused = false;
        float elapsed = 0.0f;
        std::uint32_t startTicks = 0;
    };
    int FreeChannel();

    bool silent_ = true;
    VoiceId next_ = 1;
    std::unordered_map<VoiceId, Voice> voices_;
    int channels_ = 0;
};

}  // namespace Engine
