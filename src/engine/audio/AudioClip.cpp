/*
 * Turns WAV bytes into clips in two stages. FromWav decodes them once, only to prove they are
 * readable and to measure the length, then keeps the undecoded bytes. Chunk gives those bytes to
 * the mixer at the first request on a device that is not silent, and drops them afterwards. The
 * registered loader sends package entries of type "audio" through FromWav.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdio>

#include "engine/assets/AssetUtils.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace Engine {

AudioClip::~AudioClip() {
    // The device's voices share ownership of the clip, so the chunk outlives every voice that
    // still holds it.
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::vector<std::uint8_t>& bytes,
                                              const std::string& name) {
    if (bytes.empty()) return nullptr;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the stream on failure too, so neither path frees it.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        Log::Warning("Audio clip {} is not a readable WAV ({})", name, SDL_GetError());
        return nullptr;
    }
    const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = name;
    // Bytes divided by bytes per second: 16-bit stereo at 48000 Hz has 4-byte frames, so 192000
    // bytes last 1 second.
    clip->length_ = frameBytes > 0 && spec.freq > 0
                        ? static_cast<float>(length) / static_cast<float>(frameBytes * spec.freq)
                        : 0.0f;
    clip->wav_ = bytes;
    SDL_FreeWAV(buffer);
    return clip;
}

void AudioClip::RegisterAssetLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    AssetUtils::RegisterLoader<AudioClip>("AudioClip",
                                          [](const AssetRequest& request) -> std::shared_ptr<AudioClip> {
                                              if (request.entry.type != "audio") return nullptr;
                                              auto bytes = request.ReadBytes();
                                              if (!bytes) return nullptr;
                                              auto clip = FromWav(*bytes, request.location);
                                              if (!clip) request.Fail("not a readable WAV sound");
                                              return clip;
                                          });
}

Mix_Chunk* AudioClip::Chunk() {
    // While the device is silent the bytes stay, so a call after the card opens can still convert
    // them.
    if (!chunk_ && !AudioDevice::I().IsSilent() && !wav_.empty()) {
        chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav_.data(), static_cast<int>(wav_.size())), 1);
        // Either way the bytes are done with: a sound the mixer refuses is not tried again at every play.
        if (!chunk_) Log::Warning("Audio clip {} cannot be played ({})", name_, Mix_GetError());
        // Swapping with a temporary gives the memory back; clear() would keep the capacity.
        std::vector<std::uint8_t>().swap(wav_);
    }
    return chunk_;
}

}  // namespace Engine
