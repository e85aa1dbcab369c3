#pragma once
// IBoardPlay: what the bottles on screen tell the level being played. The board decides nothing about
// the puzzle: a tap goes to the level play object (src/flow), which holds the board model, and that
// object tells the bottles what to show. It sets itself on the board manager when a level starts.
namespace Tarnwick::Board {

class IBoardPlay {
  public:
    virtual ~IBoardPlay() = default;
    // A finger, the hint or the solution replay tapped bottle `bottle`.
    virtual void Tap(int bottle) = 0;
    // The bottle that poured `from` into `to` is back in its place.
    virtual void PourBack(int from, int to) = 0;
    // The daily challenge's solution replay is tapping the bottles (they fly back slower).
    virtual bool Replaying() const { return false; }
};

}  // namespace Tarnwick::Board
