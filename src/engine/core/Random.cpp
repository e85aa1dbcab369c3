/*
 * Produces repeatable pseudo-random numbers from a four-word state. A seed is spread over the
 * state, NextU32 advances it one step, and the integer and float draws are built on that. The
 * static functions all use one shared generator, so every draw shifts the results of later ones.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace Engine {

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) {
    // Needs k from 1 to 31, as shifting by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}
std::uint32_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

void Random::Generator::Seed(std::uint32_t seed) {
    std::uint64_t state = seed;
    for (auto& word : s_) word = SplitMix(state);
    // An all-zero state would only ever produce zeros.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Random::Generator::NextU32() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Generator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int. For 3 to 8 the span is 5, and a
    // raw draw of 0x80000000 picks 2, giving 5.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift keeps the draw unbiased enough for games and avoids a division.
    const std::uint64_t pick = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(pick));
}

float Random::Generator::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Generator::Range(float min, float max) {
    return min + (max - min) * Value();
}

Random::Generator& Random::Shared() {
    static Generator generator;
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Shared().Seed(seed);
}
int Random::Range(int min, int max) {
    return Shared().Range(min, max);
}
float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}
float Random::Value() {
    return Shared().Value();
}

glm::vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 6.28318530718f;
    // The square root spreads points evenly by area; a plain radius would crowd the centre.
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace Engine
