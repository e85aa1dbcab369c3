#include "engine/audio/AudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// ALSA prints its own complaints to stderr (a machine without a sound card gets a screenful): they
// belong in the developer log, beside the one line that says the game plays silently.
void AlsaToLog(const char* /*file*/, int /*line*/, const char* function, int /*err*/, const char* format,
               ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Info("[audio] ALSA {}: {}", function ? function : "", text);
}

void RouteAlsaMessagesToTheLog() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // The same library SDL uses (already loaded, or loaded now and shared with SDL's own load).
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&AlsaToLog);
}

}  // namespace

AudioDevice& AudioDevice::I() {
    static AudioDevice device;
    return device;
}

AudioDevice::~AudioDevice() {
    // Destroying a thread that is still joinable would terminate the program.
    if (opener_.joinable()) opener_.join();
}

bool AudioDevice::Open(bool silent) {
    Close();
    silent_ = true;
    if (silent) return true;
    openDone_ = false;
    openOk_ = false;
    // Only SDL's audio half and the mixer are touched here; the main thread leaves both alone
    // until AdoptOpened has joined this thread.
    const auto open = [this] {
        bool ok = false;
        static std::once_flag alsa;
        std::call_once(alsa, RouteAlsaMessagesToTheLog);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning("Audio: no sound device ({}); playing silently", SDL_GetError());
        } else if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
            Log::Warning("Audio: cannot open the mixer ({}); playing silently", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            Mix_AllocateChannels(16);
            ok = true;
        }
        openOk_ = ok;
        openDone_ = true;
    };
#ifdef __EMSCRIPTEN__
    // The browser's audio lives on the page's main thread; opening it there costs nothing.
    open();
    UseOpenedCard();
#else
    opener_ = std::thread(open);
#endif
    return true;
}

void AudioDevice::AdoptOpened() {
    if (!opener_.joinable() || !openDone_) return;
    opener_.join();
    UseOpenedCard();
}

void AudioDevice::UseOpenedCard() {
    if (!openOk_) return;
    channels_ = Mix_AllocateChannels(-1);
    silent_ = false;
    // A loop started while the card was opening (music) goes on audibly; one-shots finish silently.
    for (auto& [id, v] : voices_) {
        if (!v.loop || v.paused || v.channel >= 0) continue;
        Mix_Chunk* chunk = v.clip ? v.clip->Chunk() : nullptr;
        const int channel = chunk ? FreeChannel() : -1;
        if (channel < 0 || Mix_PlayChannel(channel, chunk, -1) < 0) continue;
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(v.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        v.channel = channel;
        v.startTicks = SDL_GetTicks();
    }
}

bool AudioDevice::WaitUntilOpen() {
    if (opener_.joinable()) {
        while (!openDone_) std::this_thread::yield();
        AdoptOpened();
    }
    return !silent_;
}

void AudioDevice::Close() {
    // Adopting a pending card first lets silent_ tell below whether there is a card to close.
    WaitUntilOpen();
    voices_.clear();
    if (silent_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    silent_ = true;
    channels_ = 0;
}

// Picks a channel that neither the mixer nor a paused voice is using.
int AudioDevice::FreeChannel() {
    std::vector<bool> used(static_cast<size_t>(channels_), false);
    for (auto& [id, v] : voices_)
        if (v.channel >= 0 && v.channel < channels_ && (Mix_Playing(v.channel) || v.paused))
            used[static_cast<size_t>(v.channel)] = true;
    for (int c = 0; c < channels_; ++c)
        if (!used[static_cast<size_t>(c)] && !Mix_Playing(c)) return c;
    // Never cut a sound off: grow the pool instead.
    const int first = channels_;
    // With 16 channels all busy the pool becomes 32 and channel 16, the first new one, is
    // returned. If it does not grow, the answer is -1.
    channels_ = Mix_AllocateChannels(channels_ * 2);
    return first < channels_ ? first : -1;
}

VoiceId AudioDevice::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    Voice v;
    v.clip = clip;
    v.loop = loop;
    v.volume = volume;
    if (!silent_) {
        Mix_Chunk* chunk = clip->Chunk();
        const int channel = chunk ? FreeChannel() : -1;
        if (channel < 0) return 0;
        // Set before playing, so the sound does not start at the level the channel's last user
        // left.
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
        v.channel = channel;
        v.startTicks = SDL_GetTicks();
    }
    // Forget finished voices so the table stays small over a long session.
    for (auto it = voices_.begin(); it != voices_.end();)
        it = IsPlaying(it->first) || it->second.paused ? std::next(it) : voices_.erase(it);
    // Ids count up instead of being reused, so a stale id finds no voice rather than someone
    // else's sound.
    const VoiceId id = next_++;
    voices_[id] = std::move(v);
    return id;
}

void AudioDevice::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (!silent_ && it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

void AudioDevice::Pause(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.paused) return;
    it->second.paused = true;
    if (!silent_ && it->second.channel >= 0) Mix_Pause(it->second.channel);
}

void AudioDevice::Resume(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.paused) return;
    it->second.paused = false;
    if (!silent_ && it->second.channel >= 0) Mix_Resume(it->second.channel);
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (silent_ || it->second.channel < 0) return;
    Mix_Volume(it->second.channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool AudioDevice::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    // A paused voice reports false just like a finished one, which is why Play tests paused
    // separately before erasing.
    if (v.paused) return false;
    // A voice without a channel (started silently) keeps its own time.
    if (!silent_ && v.channel >= 0) return Mix_Playing(v.channel) != 0;
    return v.loop || v.elapsed < v.clip->Length();
}

float AudioDevice::Position(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return 0.0f;
    if (silent_ || it->second.channel < 0) return it->second.elapsed;
    return static_cast<float>(SDL_GetTicks() - it->second.startTicks) / 1000.0f;
}

void AudioDevice::Advance(float seconds) {
    // Comes first, so a loop that has just been given a channel no longer counts time below.
    AdoptOpened();
    for (auto& [id, v] : voices_)
        if (!v.paused && (silent_ || v.channel < 0)) v.elapsed += seconds;
}

int AudioDevice::ActiveVoices() const {
    int n = 0;
    for (auto& [id, v] : voices_) n += IsPlaying(id) ? 1 : 0;
    return n;
}

}  // namespace Engine
