/*
 * Derives a separate generator for each level and draws unbiased integers from it.
 */
#include "puzzle/solver/LevelRandom.h"

namespace Tarnwick::AStar {
namespace {

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

// Mixing between the inputs makes their order count, so swapping kind and number gives another
// stream.
LevelRandom LevelRandom::ForLevel(std::uint64_t seed, std::uint64_t kind, std::uint64_t number) {
    return LevelRandom(SplitMix(SplitMix(SplitMix(seed) ^ kind) ^ number));
}

std::uint64_t LevelRandom::FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int LevelRandom::Range(int minInclusive, int maxInclusive) {
    // Rejection keeps the draw uniform without relying on the library's distributions, which differ
    // between standard libraries.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - minInclusive) + 1;
    // The largest usable multiple of span. For 7..10, span is 4 and the limit 2^64 - 4; a draw
    // with remainder 3 gives 10. minInclusive must not exceed maxInclusive.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do draw = engine();
    while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

}  // namespace Tarnwick::AStar
