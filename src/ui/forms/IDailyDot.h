#pragma once
// IDailyDot: the screen that carries the daily challenge button's red dot (the game screen). The
// calendar, which knows nothing of that screen, clears the dot through it when the player opens it.

namespace Tarnwick::UI {

class IDailyDot {
  public:
    virtual ~IDailyDot() = default;
    // The dot becomes transparent.
    virtual void ClearDot() = 0;
};

}  // namespace Tarnwick::UI
