#pragma once
// Move: one entry of the level's undo stack, also stored with an unfinished board. Bottle indices are
// 0-based positions in the board's bottle list; tap marks a pour that took the source's bottom run.

struct Move {
    int from = 0;
    int to = 0;
    int count = 0;
    bool tap = false;

    Move() = default;
    Move(int from, int to, int count, bool tap) : from(from), to(to), count(count), tap(tap) {}

    bool operator==(const Move&) const = default;
};
