#pragma once
// AudioClip: one decoded sound (WAV bytes from the asset package), ready for the mixer. It knows its
// length even when the device is silent, so timings such as "remove the source a second after the
// clip ends" behave the same in tests as with sound.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class AudioClip {
  public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Decode WAV bytes; nothing (with a log line naming the clip) when they are not a sound.
    static std::shared_ptr<AudioClip> FromWav(const std::vector<std::uint8_t>& bytes,
                                              const std::string& name);
    // Teach AssetUtils::LoadAsset<AudioClip> to read "audio" entries (WAV). Safe to call repeatedly.
    static void RegisterAssetLoader();

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }  // seconds
    // The mixer's copy, converted to the device format; null while the device is silent.
    Mix_Chunk* Chunk();

  private:
    AudioClip() = default;
    std::string name_;
    float length_ = 0.0f;
    std::vector<std::uint8_t> wav_;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace Engine
