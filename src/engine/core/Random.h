#pragma once
// Random: the game's shared random generator (xoshiro128**), seedable so a seeded run repeats exactly.
// Ranges follow the game's habits: integer ranges exclude the maximum, float ranges include it.
#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

class Random {
  public:
    // Reseed the shared generator.
    static void InitState(std::uint32_t seed);
    // min <= result < max; min when max <= min.
    static int Range(int min, int max);
    // min <= result <= max.
    static float Range(float min, float max);
    // 0 <= result <= 1.
    static float Value();
    // A point in (or on) the circle of radius 1.
    static glm::vec2 InsideUnitCircle();
    // The shared generator itself (for code that keeps its own stream, make a Random::Generator).
    class Generator;
    static Generator& Shared();
};

class Random::Generator {
  public:
    explicit Generator(std::uint32_t seed = 0x5eed1234u) { Seed(seed); }
    void Seed(std::uint32_t seed);
    std::uint32_t NextU32();
    int Range(int min, int max);
    float Range(float min, float max);
    float Value();

  private:
    std::uint32_t s_[4];
};

}  // namespace Engine
