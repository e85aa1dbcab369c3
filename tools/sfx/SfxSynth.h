#pragma once
// SfxSynth: the small synthesiser that makes the game's sound effects from nothing but maths:
// sine and triangle voices with envelopes, a few partials for bells, filtered noise for water. Each
// effect is short, soft at its edges and normalised to the same peak, and written as 16-bit WAV.
#include <string>
#include <vector>

namespace Engine {

class SfxSynth {
  public:
    static constexpr int kSampleRate = 44100;

    // The names of the effects, in the game's clip order ("sfx_button_click_1" first).
    static const std::vector<std::string>& EffectNames();
    // Mono samples in [-1, 1] of one effect; empty for an unknown name. Deterministic.
    static std::vector<float> Render(const std::string& name);
    // Scale so the loudest sample sits at peak (0.89, about -1 dBFS).
    static void Normalise(std::vector<float>& samples, float peak = 0.89f);
    // 16-bit mono PCM WAV file bytes.
    static std::vector<unsigned char> ToWav(const std::vector<float>& samples);
};

}  // namespace Engine
