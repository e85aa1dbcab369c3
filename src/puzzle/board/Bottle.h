#pragma once
// Bottle: one bottle of the board model, four units from the bottom up. A unit holds a colour id, 0
// when empty; empty units lie above filled ones. The queries work on any four units stored that way
// (Units::…), so the solver's flat board and the hint planner's board read bottles with the same code.
#include <array>
#include <vector>

namespace Tarnwick::Puzzle {

// Every bottle holds this many units.
inline constexpr int Capacity = 4;

namespace Units {

// Empty units counted down from the top until the first filled one (Capacity for an empty bottle).
inline int Free(const int* u) {
    int count = 0;
    for (int k = Capacity - 1; k >= 0 && u[k] == 0; --k) ++count;
    return count;
}

// Index of the top filled unit, -1 for an empty bottle.
inline int TopIndex(const int* u) {
    return Capacity - 1 - Free(u);
}

// Size of the top run: from the top filled unit down, the units of its colour (0 for an empty bottle).
inline int TopRun(const int* u) {
    int k = TopIndex(u);
    if (k < 0) return 0;
    const int color = u[k];
    int count = 0;
    for (; k >= 0 && u[k] == color; --k) ++count;
    return count;
}

// Size of the bottom run: from the bottom unit up, the units of its colour (0 for an empty bottle).
inline int BottomRun(const int* u) {
    if (u[0] == 0) return 0;
    int count = 1;
    while (count < Capacity && u[count] == u[0]) ++count;
    return count;
}

// Colour of the top filled unit, 0 for an empty bottle.
inline int TopType(const int* u) {
    const int k = TopIndex(u);
    return k < 0 ? 0 : u[k];
}

// All four units alike: the bottle is empty or full of one colour.
inline bool Done(const int* u) {
    return u[1] == u[0] && u[2] == u[0] && u[3] == u[0];
}

// Colour and size of the run a pour takes: the bottom run through the tap, else the top run.
inline int RunType(const int* u, bool bottom) {
    return bottom ? (Free(u) == Capacity ? 0 : u[0]) : TopType(u);
}
inline int RunSize(const int* u, bool bottom) {
    return bottom ? (Free(u) == Capacity ? 0 : BottomRun(u)) : TopRun(u);
}

// Either bottle is empty, or both top units have the same colour.
inline bool TopsMatch(const int* a, const int* b) {
    const int ta = TopType(a);
    const int tb = TopType(b);
    return ta == 0 || tb == 0 || ta == tb;
}

// The game's pour rule: refused onto a full bottle; allowed onto an empty one; otherwise the source's
// pour run must have the target's top colour.
inline bool CanPour(const int* from, const int* to, bool bottom = false) {
    const int free = Free(to);
    if (free == 0) return false;
    if (free == Capacity) return true;
    return RunType(from, bottom) == to[Capacity - 1 - free];
}

// Units the pour moves: the pour run, as much as fits (a longer run is split); 0 when refused.
inline int PourAmount(const int* from, const int* to, bool bottom = false) {
    if (!CanPour(from, to, bottom)) return 0;
    const int run = RunSize(from, bottom);
    const int free = Free(to);
    return run < free ? run : free;
}

}  // namespace Units

struct Bottle {
    // One run of liquid: a colour id and its units.
    struct Run {
        int type = 0;
        int count = 0;
        bool operator==(const Run&) const = default;
    };

    // Bottom unit first.
    std::array<int, Capacity> units{};

    // Four colour ids in level-file order (top unit first); empty units anywhere are skipped, so the
    // liquid stacks from the bottom as the screen shows it.
    static Bottle FromTopFirst(const int* ids);
    // Writes the four units top first, empty units first.
    void WriteTopFirst(int* out) const;

    int Free() const { return Units::Free(units.data()); }
    int Filled() const { return Capacity - Free(); }
    bool IsEmpty() const { return Free() == Capacity; }
    bool IsFull() const { return Free() == 0; }
    // Empty or full of one colour.
    bool IsDone() const { return Units::Done(units.data()); }
    // Full of one colour: capped on the screen.
    bool IsCompleted() const { return !IsEmpty() && IsDone(); }

    int TopType() const { return Units::TopType(units.data()); }
    int TopRun() const { return Units::TopRun(units.data()); }
    int BottomType() const { return Units::RunType(units.data(), true); }
    int BottomRun() const { return Units::RunSize(units.data(), true); }
    // The run a pour takes: the bottom one through the tap, else the top one.
    int RunType(bool bottom) const { return Units::RunType(units.data(), bottom); }
    int RunSize(bool bottom) const { return Units::RunSize(units.data(), bottom); }

    // The runs, top run first (the order the screen stacks them).
    std::vector<Run> Runs() const;

    // Unit moves, unchecked: callers keep counts within the bottle and the colour where it belongs.
    void TakeTop(int count);
    void TakeBottom(int count);
    void AddTop(int type, int count);
    void AddBottom(int type, int count);

    bool operator==(const Bottle&) const = default;
};

}  // namespace Tarnwick::Puzzle
