#include "engine/core/Lifetime.h"

namespace Engine {

std::uint64_t Lifetime::Acquire() {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(generations_.size());
        generations_.push_back(0);
    }
    // A released slot keeps an even-odd pattern: odd generations are alive, even ones dead, so a
    // token can never match a slot that was released and not yet handed out again.
    std::uint32_t& generation = generations_[slot];
    generation += (generation % 2 == 0) ? 1 : 2;
    if (generation == 0) generation = 1;
    return (static_cast<std::uint64_t>(generation) << 32) | slot;
}

void Lifetime::Release(std::uint64_t token) {
    if (!IsAlive(token)) return;
    const auto slot = static_cast<std::uint32_t>(token & 0xffffffffu);
    generations_[slot] += 1;  // even: dead
    free_.push_back(slot);
}

}  // namespace Engine
