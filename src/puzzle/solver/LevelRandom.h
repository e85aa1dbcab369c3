#pragma once
// LevelRandom: the level producer's random numbers. Each level draws from its own stream, made from the
// run's seed and the level's number, so a run gives the same levels on one core or many.
#include <cstdint>
#include <random>

namespace Tarnwick::AStar {

class LevelRandom {
  public:
    explicit LevelRandom(std::uint64_t seed) : engine(seed) {}
    // The stream of one level of one run (kind tells daily and numbered streams apart).
    static LevelRandom ForLevel(std::uint64_t seed, std::uint64_t kind, std::uint64_t number);
    // A seed for an unseeded run.
    static std::uint64_t FreshSeed();

    // Uniform over minInclusive..maxInclusive, the same on every platform.
    int Range(int minInclusive, int maxInclusive);

  private:
    std::mt19937_64 engine;
};

}  // namespace Tarnwick::AStar
