/*
 * Calls the frame function on the caller's thread until it returns false, then runs finish once
 * and returns.
 */
#include "platform/device/FrameLoop.h"

#include <chrono>
#include <thread>

namespace Platform {

void FrameLoop::Run(const std::function<bool()>& frame, double framesPerSecond,
                    const std::function<void()>& finish) {
    const auto budget = std::chrono::duration<double>(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0);
    for (;;) {
        const auto start = std::chrono::steady_clock::now();
        if (!frame()) break;
        // The frame's own work counts: at 50 a second, 5 ms of work leaves 15 ms of sleep, 30 ms
        // none.
        if (framesPerSecond > 0)
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(budget));
    }
    finish();
}

bool FrameLoop::MayWait() {
    return true;
}

}  // namespace Platform
