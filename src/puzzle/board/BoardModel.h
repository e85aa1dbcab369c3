#pragma once
// BoardModel: the board of a level as the game plays it: the bottles (Bottle, four units each, colour
// ids, 0 empty), the pour rule, the pours in flight, undo, and the win and stuck tests. Pure data and
// arithmetic. Everything that needs the rule asks it: the level play controller and the bottles on
// screen, undo, the save, the level checker, the hint planner and the solvers.
//
// The pour rule (Units::CanPour, Units::PourAmount): a pour from A into B is refused when B is full,
// allowed when B is empty, and otherwise needs A's pour run (its top run, or its bottom run while the
// tap prop is armed) to have B's top colour. It moves the smaller of that run and B's free room; a
// longer run is split and the rest stays in A.
//
// Pours in flight: a pour is committed when it starts. Its units leave A and sit in B at once, while
// the screen still shows them flying and flowing; so a further pour into a receiving bottle counts
// the units on their way to it, and pours into one bottle never overfill it or mix colours.
// `inFlight` lists the started pours the screen has not yet finished showing (Start, Land).
//
// Bottle indices are 0-based board positions, the ones Move carries.
#include <cstddef>
#include <vector>

#include "puzzle/board/Bottle.h"
#include "puzzle/state/Move.h"

namespace Tarnwick::Puzzle {

class BoardModel {
  public:
    std::vector<Bottle> bottles;
    // Started, not yet landed; oldest first.
    std::vector<Move> inFlight;

    BoardModel() = default;
    explicit BoardModel(std::vector<Bottle> bottles) : bottles(std::move(bottles)) {}

    // Four colour ids per bottle in level-file order (top unit first, empty units first); trailing ids
    // that do not fill a bottle are ignored.
    static BoardModel FromLevelIds(const std::vector<int>& ids);
    std::vector<int> ToLevelIds() const;

    int Count() const { return static_cast<int>(bottles.size()); }
    bool Has(int i) const { return i >= 0 && i < Count(); }
    const Bottle& operator[](int i) const { return bottles[static_cast<std::size_t>(i)]; }
    Bottle& operator[](int i) { return bottles[static_cast<std::size_t>(i)]; }
    void AddEmptyBottle() { bottles.emplace_back(); }

    // The pour rule; false for bottles off the board or a bottle onto itself.
    bool CanPour(int from, int to, bool bottom = false) const;
    // Units a pour moves now; 0 when it is refused.
    int PourAmount(int from, int to, bool bottom = false) const;
    // Commits the pour; the move it made (count 0, board unchanged, when refused).
    Move Pour(int from, int to, bool bottom = false);
    // Every pour the rule allows without the tap, source-major then target-minor.
    std::vector<Move> LegalPours() const;

    // Pour, and keep it in flight until Land.
    Move Start(int from, int to, bool bottom = false);
    // The screen has finished showing the pour (the first equal one in flight).
    void Land(const Move& pour);
    bool Settled() const { return inFlight.empty(); }

    enum class UndoResult { Done, NotOnBoard, NothingToTakeBack, NoRoom };
    // Reverses a pour: up to `count` units of the target's top run go back to the source's pour end
    // (its bottom when the pour went through the tap). Never more than the target's top run holds nor
    // more than the source has room for, so a damaged history cannot make liquid out of nothing; the
    // board is unchanged unless Done.
    UndoResult Undo(const Move& move);
    // The same, telling which colour and how many units go back (also when there is no room for them).
    UndoResult Undo(const Move& move, Bottle::Run& moved);

    // Every bottle empty or full of one colour.
    bool IsSolved() const;
    // Every bottle holds liquid and no bottle's whole top run fits onto the same colour anywhere: the
    // player needs a prop. (Partial pours and the tap are left out on purpose: it is a cue, not a loss.)
    bool IsStuck() const;

    bool operator==(const BoardModel& other) const { return bottles == other.bottles; }
};

}  // namespace Tarnwick::Puzzle
