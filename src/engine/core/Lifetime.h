#pragma once
// Lifetime: the generation table behind every engine handle. An object or component takes a token when
// it is made and releases it when it is freed; a token is a slot and a generation, so asking about a
// released token is a cheap, safe "no" even after its slot is reused. Main thread only.
#include <cstdint>
#include <vector>

namespace Engine {

class Lifetime {
  public:
    // A fresh token, never 0.
    static std::uint64_t Acquire();
    // Ends the token's life; later IsAlive calls with it answer false.
    static void Release(std::uint64_t token);
    static bool IsAlive(std::uint64_t token) noexcept {
        const auto slot = static_cast<std::uint32_t>(token & 0xffffffffu);
        const auto generation = static_cast<std::uint32_t>(token >> 32);
        return slot < generations_.size() && generation != 0 && generations_[slot] == generation;
    }
    // Tokens alive now (tests check that nothing leaks).
    static std::size_t LiveCount() { return generations_.size() - free_.size(); }

  private:
    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> free_;
};

}  // namespace Engine
