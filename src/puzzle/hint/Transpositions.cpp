/*
 * Remembers the best continuation for each pair of board and pours left, in a hash table with
 * linear probing. Clear sets the board size and must come first. Find either returns a finished
 * result or registers the board and hands out an entry number, which the caller passes to Complete
 * after searching. slots_ holds only entry numbers; boards_ runs parallel to entries_, and moves_
 * holds three bytes per move.
 */
#include "puzzle/hint/Transpositions.h"

#include <algorithm>
#include <cstring>

namespace Tarnwick::Hint {

namespace {
// Must be a power of two, because size - 1 serves as the mask; doubling keeps it so.
constexpr std::size_t kFirstSlots = 1024;

std::size_t SlotOf(std::uint64_t hash, int stepLeft, std::size_t mask) {
    return static_cast<std::size_t>((hash ^ (static_cast<std::uint64_t>(stepLeft) * 0x9E37'79B9'7F4A'7C15)) >>
                                    17) &
           mask;
}
}  // namespace

void Transpositions::Clear(int words) {
    words_ = words;
    entries_.clear();
    boards_.clear();
    moves_.clear();
    // A small table for the many small searches; it grows for the big ones.
    if (slots_.size() > kFirstSlots * 64 || slots_.empty()) {
        slots_.assign(kFirstSlots, kFree);
        slots_.shrink_to_fit();
    } else {
        std::fill(slots_.begin(), slots_.end(), kFree);
    }
    hits_ = 0;
}

bool Transpositions::Find(std::uint64_t hash, int stepLeft, const std::uint64_t* board, Best& best,
                          std::int64_t& entry) {
    const std::size_t mask = slots_.size() - 1;
    const std::size_t bytes = static_cast<std::size_t>(words_) * sizeof(std::uint64_t);
    std::size_t slot = SlotOf(hash, stepLeft, mask);
    // Grow keeps at least half the slots free, so the probe always ends.
    for (;; slot = (slot + 1) & mask) {
        const std::uint32_t index = slots_[slot];
        if (index == kFree) break;
        const Entry& e = entries_[index];
        // The board itself is compared too, so a hash collision cannot return another board's
        // path.
        if (e.hash != hash || e.stepLeft != stepLeft ||
            std::memcmp(&boards_[static_cast<std::size_t>(index) * words_], board, bytes) != 0)
            continue;
        // An entry still open was cut off by the deadline: its block is not complete.
        entry = -1;
        if (!e.complete) return false;
        ++hits_;
        best = Best{e.count, e.moveScore, e.boardScore, moves_.data() + e.moves};
        return true;
    }
    if (entries_.size() >= kMaxBoards) {
        entry = -1;
        return false;
    }
    entry = static_cast<std::int64_t>(entries_.size());
    slots_[slot] = static_cast<std::uint32_t>(entry);
    entries_.push_back(Entry{hash, 0, 0, 0, static_cast<std::uint8_t>(stepLeft), 0, false});
    boards_.insert(boards_.end(), board, board + words_);
    // With 1024 slots, the 513th entry triggers the doubling.
    if (entries_.size() * 2 > slots_.size()) Grow();
    return false;
}

void Transpositions::Complete(std::int64_t entry, const Move* moves, int count, int moveScore,
                              int boardScore) {
    // Find gives -1 when there is no entry to fill.
    if (entry < 0) return;
    Entry& e = entries_[static_cast<std::size_t>(entry)];
    e.moves = static_cast<std::uint32_t>(moves_.size());
    e.count = static_cast<std::uint8_t>(count);
    e.moveScore = static_cast<std::int16_t>(moveScore);
    e.boardScore = static_cast<std::int16_t>(boardScore);
    e.complete = true;
    for (int k = 0; k < count; ++k) {
        moves_.push_back(static_cast<std::uint8_t>(moves[k].from));
        moves_.push_back(static_cast<std::uint8_t>(moves[k].to));
        moves_.push_back(static_cast<std::uint8_t>(moves[k].score));
    }
}

// Only the slots are rebuilt; entry numbers stay the same, so those held by searches still under
// way remain valid.
void Transpositions::Grow() {
    slots_.assign(slots_.size() * 2, kFree);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t slot = SlotOf(entries_[i].hash, entries_[i].stepLeft, mask);
        while (slots_[slot] != kFree) slot = (slot + 1) & mask;
        slots_[slot] = static_cast<std::uint32_t>(i);
    }
}

}  // namespace Tarnwick::Hint
