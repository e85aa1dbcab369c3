#pragma once
// AudioDevice: the sound output (SDL2_mixer). Every effect plays on a channel of its own, so effects
// started in one frame play together; the channel pool grows instead of cutting a sound off. A silent
// device (tests, --headless, or no sound card) accepts the same calls and keeps voices' timing.
// The sound card opens on a thread of its own (finding it can take 100 ms and more), so the first
// frame does not wait for it; sounds played before it is ready keep time silently.
#include <atomic>
#include <memory>
#include <thread>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace Engine {

using VoiceId = int;  // 0 = no voice

class AudioDevice {
  public:
    // The process's device; silent until Open succeeds.
    static AudioDevice& I();
    ~AudioDevice();

    // Start opening the sound card (it is used from the first Advance after it is ready); with
    // silent set, or when it fails (logged), stay silent.
    bool Open(bool silent);
    // Wait for an opening under way to finish; true when the card is in use.
    bool WaitUntilOpen();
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
        float volume = 1.0f;
        float elapsed = 0.0f;
        std::uint32_t startTicks = 0;
    };
    int FreeChannel();
    // Take the card into use once the opening thread is done (main thread only).
    void AdoptOpened();
    void UseOpenedCard();

    bool silent_ = true;
    std::thread opener_;
    std::atomic<bool> openDone_{false};
    bool openOk_ = false;  // written by the opener before openDone_
    VoiceId next_ = 1;
    std::unordered_map<VoiceId, Voice> voices_;
    int channels_ = 0;
};

}  // namespace Engine
