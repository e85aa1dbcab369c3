#pragma once
// FrameLoop: runs the program's frames. On the desktop it loops here, pacing each frame to the
// target rate; in the browser each frame is one of the page's animation frames and Run hands the
// loop to the browser instead of returning (the stack it was called from stays as it is).
#include <functional>

namespace Platform {

class FrameLoop {
  public:
    // frame runs once a frame until it returns false; then finish runs once. framesPerSecond 0 runs
    // frames back to back (headless); the browser paces by the display instead.
    static void Run(const std::function<bool()>& frame, double framesPerSecond,
                    const std::function<void()>& finish);
    // Whether a frame may block the thread (waiting for a hidden window to show): not in a page.
    static bool MayWait();
};

}  // namespace Platform
