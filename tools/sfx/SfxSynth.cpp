#include "SfxSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRate = static_cast<float>(SfxSynth::kSampleRate);

float Note(float semitonesFromA4) {
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

// Attack then exponential decay; the short attack avoids clicks.
float Envelope(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    // Starts at exp(0) = 1, where the ramp ended, so there is no jump; decay is a time constant,
    // leaving about 37% after that many seconds.
    return std::exp(-(t - attack) / decay);
}

struct Buffer {
    std::vector<float> s;
    explicit Buffer(float seconds) : s(static_cast<size_t>(seconds * kRate), 0.0f) {}
    // Mix a voice that starts at `at` seconds.
    void Add(float at, float length, const std::function<float(float)>& voice) {
        const size_t begin = static_cast<size_t>(at * kRate);
        const size_t n = static_cast<size_t>(length * kRate);
        for (size_t i = 0; i < n && begin + i < s.size(); ++i)
            s[begin + i] += voice(static_cast<float>(i) / kRate);
    }
    // A soft fade at the end so nothing clicks when the clip stops.
    void FadeOut(float seconds) {
        const size_t n = std::min(s.size(), static_cast<size_t>(seconds * kRate));
        for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
};

// A bell: inharmonic partials that fade faster the higher they are.
float Bell(float t, float f, float decay) {
    // Each pair is a frequency ratio and a gain. The ratio also divides the decay: with decay 0.3
    // the 3.0 partial has a time constant of 0.1 s.
    const float partials[4][2] = {{1.0f, 1.0f}, {2.01f, 0.45f}, {3.0f, 0.25f}, {4.17f, 0.12f}};
    float v = 0.0f;
    for (const auto& p : partials)
        v += p[1] * std::sin(2 * kPi * f * p[0] * t) * Envelope(t, 0.003f, decay / p[0]);
    return v;
}

float Triangle(float phase) {
    return 2.0f * std::fabs(2.0f * (phase - std::floor(phase + 0.5f))) - 1.0f;
}

// A deterministic noise source, so every build writes the same files.
struct Noise {
    // Must not be zero: the shifts and xors would then yield zero for ever.
    std::uint32_t state = 0x9e3779b9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

std::vector<float> ButtonClick() {
    Buffer b(0.09f);
    b.Add(0, 0.09f, [](float t) {
        // f is multiplied by t again in the sine, so the pitch falls twice as fast as f: at 0.09 s
        // f is 950 Hz, but the pitch is 500 Hz.
        const float f = 1400.0f - 5000.0f * t;  // a quick downward chirp reads as a soft "tock"
        return 0.8f * std::sin(2 * kPi * f * t) * Envelope(t, 0.001f, 0.018f);
    });
    return b.s;
}

// Liquid: a run of bubbles whose pitch climbs as the bottle fills.
std::vector<float> Pour(int units) {
    const float length = 0.6f * units;
    Buffer b(length + 0.25f);
    Noise noise;
    float at = 0.02f;
    int k = 0;
    // Pitch, loudness and gap draw from one noise stream in this order and the wash continues it,
    // so adding or moving a draw changes the rest of the clip.
    while (at < length) {
        const float progress = at / length;
        const float f = 380.0f + 520.0f * progress + 90.0f * noise.Next();
        const float amp = 0.55f + 0.25f * noise.Next();
        b.Add(at, 0.09f, [f, amp](float t) {
            const float chirp = f * (1.0f + 2.2f * t);  // a bubble rises in pitch as it pops
            return amp * std::sin(2 * kPi * chirp * t) * Envelope(t, 0.004f, 0.025f);
        });
        // A gap of 45 to 75 ms, with 20 ms more after bubbles 0, 3, 6 and so on to break up the
        // rhythm. It is always positive, so the loop ends.
        at += 0.045f + 0.03f * std::fabs(noise.Next()) + (k++ % 3 == 0 ? 0.02f : 0.0f);
    }
    // A low, soft wash under the bubbles.
    float low = 0.0f;
    for (size_t i = 0; i < b.s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        low += 0.06f * (noise.Next() - low);
        // Opens over 50 ms, holds until `length`, then decays through the extra 0.25 s of buffer
        // to about 1.5%, which FadeOut takes to zero.
        const float gate = std::min(1.0f, t / 0.05f) * (t < length ? 1.0f : std::exp(-(t - length) / 0.06f));
        b.s[i] += 0.5f * low * gate;
    }
    b.FadeOut(0.05f);
    return b.s;
}

// The completion chime, `up` semitones above the first one: each bottle completed in a level rings a
// step higher up the scale.
std::vector<float> PipeCompleted(float up = 0.0f) {
    Buffer b(0.9f);
    b.Add(0.0f, 0.9f, [up](float t) { return 0.6f * Bell(t, Note(19 + up), 0.35f); });  // E6
    b.Add(0.09f, 0.8f, [up](float t) { return 0.5f * Bell(t, Note(26 + up), 0.3f); });  // B6
    b.FadeOut(0.1f);
    return b.s;
}

// A pour that cannot go: a soft, low double knock, falling, like a bottle set down on wood.
std::vector<float> PourRefused() {
    Buffer b(0.3f);
    const float notes[] = {-14.0f, -17.0f};  // G3, E3
    for (int i = 0; i < 2; ++i) {
        const float f = Note(notes[i]);
        b.Add(0.085f * i, 0.2f, [f](float t) {
            const float tone =
                Triangle(f * (1.0f - 0.6f * t) * t) * 0.7f + 0.3f * std::sin(2 * kPi * f * 0.5f * t);
            return 0.6f * tone * Envelope(t, 0.004f, 0.045f);
        });
    }
    b.FadeOut(0.04f);
    return b.s;
}

std::vector<float> Victory() {
    Buffer b(1.7f);
    const float notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        const float f = Note(notes[i]);
        const float len = i == 3 ? 1.3f : 0.5f;
        b.Add(0.11f * i, len, [f, i](float t) {
            const float tone = Triangle(f * t) * 0.6f + 0.4f * std::sin(2 * kPi * 2 * f * t);
            return 0.5f * tone * Envelope(t, 0.006f, i == 3 ? 0.45f : 0.16f);
        });
    }
    // The closing chord, with a little shimmer on top.
    for (float n : {3.0f, 7.0f, 10.0f})
        b.Add(0.44f, 1.2f,
              [n](float t) { return 0.18f * std::sin(2 * kPi * Note(n) * t) * Envelope(t, 0.02f, 0.5f); });
    b.Add(0.44f, 1.0f, [](float t) { return 0.2f * Bell(t, Note(34), 0.25f); });
    b.FadeOut(0.15f);
    return b.s;
}

std::vector<float> CollectCoins() {
    Buffer b(0.95f);
    for (int i = 0; i < 6; ++i) {
        const float f = Note(i % 2 ? 31.0f : 26.0f);  // B6 and E7, the two notes of a coin
        b.Add(0.075f * i, 0.5f, [f, i](float t) { return (0.55f - 0.05f * i) * Bell(t, f, 0.12f); });
    }
    b.FadeOut(0.1f);
    return b.s;
}

std::vector<float> Reward() {
    Buffer b(1.4f);
    // A rising sweep, then a sparkle of bells on a major chord.
    b.Add(0.0f, 0.5f, [](float t) {
        // The integral of 300 + 5600 * t * t, so the pitch itself follows that curve and reaches
        // 1700 Hz at 0.5 s.
        const float phase = 300.0f * t + 1400.0f * 4.0f * t * t * t / 3.0f;  // 300 Hz rising to 1700 Hz
        return 0.3f * std::sin(2 * kPi * phase) * std::min(1.0f, t / 0.05f) * (1.0f - t / 0.5f);
    });
    const float notes[] = {15, 19, 22, 27, 31};
    // Add runs the voice before returning, so notes can be captured by reference. The last bell
    // would end at 0.64 + 0.9 = 1.54 s; Add cuts it at 1.4 s and FadeOut softens the cut.
    for (int i = 0; i < 5; ++i)
        b.Add(0.4f + 0.06f * i, 0.9f, [&, i](float t) { return 0.35f * Bell(t, Note(notes[i]), 0.3f); });
    b.FadeOut(0.12f);
    return b.s;
}

std::vector<float> Alarm() {
    Buffer b(0.85f);
    for (int i = 0; i < 4; ++i) {
        const float f = Note(i % 2 ? 7.0f : 12.0f);  // A5 / E5
        b.Add(0.2f * i, 0.19f, [f](float t) {
            const float tone = Triangle(f * t) * 0.7f + 0.3f * std::sin(2 * kPi * 2 * f * t);
            // The 0.19 must match the length given to Add, so that the closing 20 ms ramp reaches
            // 0 just as the voice stops.
            const float gate = std::min(1.0f, t / 0.008f) * std::min(1.0f, (0.19f - t) / 0.02f);
            return 0.55f * tone * gate;
        });
    }
    return b.s;
}

std::vector<float> Beep() {
    Buffer b(0.16f);
    b.Add(0.0f, 0.15f, [](float t) {
        const float gate = std::min(1.0f, t / 0.006f) * std::min(1.0f, (0.15f - t) / 0.03f);
        return 0.6f * std::sin(2 * kPi * 880.0f * t) * gate + 0.15f * std::sin(2 * kPi * 1760.0f * t) * gate;
    });
    return b.s;
}

std::vector<float> Failed() {
    Buffer b(1.5f);
    const float notes[] = {-2, -3, -4};  // G4, F#4, F4, then a long sagging E4
    for (int i = 0; i < 3; ++i) {
        const float f = Note(notes[i]);
        b.Add(0.22f * i, 0.24f, [f](float t) {
            const float gate = std::min(1.0f, t / 0.01f) * std::min(1.0f, (0.24f - t) / 0.04f);
            return 0.5f * (Triangle(f * t) * 0.8f + 0.2f * std::sin(2 * kPi * 2 * f * t)) * gate;
        });
    }
    b.Add(0.66f, 0.8f, [](float t) {
        const float f = Note(-5) * (1.0f - 0.03f * t + 0.006f * std::sin(2 * kPi * 5.0f * t));
        const float phase = f * t;
        return 0.5f * (Triangle(phase) * 0.8f + 0.2f * std::sin(2 * kPi * 2 * phase)) *
               Envelope(t, 0.01f, 0.35f);
    });
    b.FadeOut(0.1f);
    return b.s;
}

}  // namespace

const std::vector<std::string>& SfxSynth::EffectNames() {
    static const std::vector<std::string> names{
        "sfx_button_click_1",   "sfx_pipe_completed_1", "sfx_pour_1",           "sfx_pour_2",
        "sfx_pour_3",           "sfx_victory_1",        "sfx_collect_coins_1",  "sfx_reward_1",
        "sfx_dc_alarm",         "sfx_dc_beep",          "sfx_dc_failed",        "sfx_pour_refused",
        "sfx_pipe_completed_2", "sfx_pipe_completed_3", "sfx_pipe_completed_4", "sfx_pipe_completed_5",
        "sfx_pipe_completed_6", "sfx_pipe_completed_7"};
    return names;
}

std::vector<float> SfxSynth::Render(const std::string& name) {
    std::vector<float> s;
    if (name == "sfx_button_click_1")
        s = ButtonClick();
    else if (name == "sfx_pipe_completed_1")
        s = PipeCompleted();
    else if (name == "sfx_pour_1")
        s = Pour(1);
    else if (name == "sfx_pour_2")
        s = Pour(2);
    else if (name == "sfx_pour_3")
        s = Pour(3);
    else if (name == "sfx_victory_1")
        s = Victory();
    else if (name == "sfx_collect_coins_1")
        s = CollectCoins();
    else if (name == "sfx_reward_1")
        s = Reward();
    else if (name == "sfx_dc_alarm")
        s = Alarm();
    else if (name == "sfx_dc_beep")
        s = Beep();
    else if (name == "sfx_dc_failed")
        s = Failed();
    else if (name == "sfx_pour_refused") {
        s = PourRefused();
        // Softer than the rest: it answers a slip, it does not scold.
        Normalise(s, 0.45f);
        return s;
    } else if (name.rfind("sfx_pipe_completed_", 0) == 0) {
        // Steps of the major scale above the first chime: 2 is a whole tone up, 7 an octave.
        static constexpr float kSteps[] = {0, 0, 2, 4, 5, 7, 9, 12};
        const int n = std::atoi(name.c_str() + std::string_view("sfx_pipe_completed_").size());
        if (n >= 2 && n <= 7) s = PipeCompleted(kSteps[n]);
    }
    Normalise(s);
    return s;
}

void SfxSynth::Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float v : samples) loudest = std::max(loudest, std::fabs(v));
    // Silent or empty input is left as it is, which avoids dividing by zero.
    if (loudest <= 0.0f) return;
    for (float& v : samples) v *= peak / loudest;
}

std::vector<unsigned char> SfxSynth::ToWav(const std::vector<float>& samples) {
    std::vector<unsigned char> out;
    auto u32 = [&](std::uint32_t v) {
        // WAV numbers are little-endian, so the low byte goes first: 44100 (0xAC44) becomes 44 AC
        // 00 00.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<unsigned char>(v));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(t[i]));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the
    // data header make 36.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float v : samples) {
        const float c = std::clamp(v, -1.0f, 1.0f);
        // Clamping first keeps the result within int16: 1.0 gives 32767 and -1.0 gives -32767. The
        // cast to unsigned keeps the two's complement bits, so -1 is written as FF FF.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

}  // namespace Engine
