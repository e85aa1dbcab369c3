#include "platform/device/FrameLoop.h"

#include <emscripten.h>

namespace Platform {
namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<void()> finish;
};

void Step(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    loop->finish();
    // A page cannot close itself: it says the game has ended and offers to start again.
    EM_ASM({
        if (Module.drovakClosed) Module.drovakClosed();
    });
}

}  // namespace

void FrameLoop::Run(const std::function<bool()>& frame, double, const std::function<void()>& finish) {
    // Lives as long as the page: the browser calls Step until the game ends.
    auto* loop = new Loop{frame, finish};
    // 0: the display's own rate (requestAnimationFrame); true: the caller's stack is kept, not unwound.
    emscripten_set_main_loop_arg(Step, loop, 0, true);
}

bool FrameLoop::MayWait() {
    return false;
}

}  // namespace Platform
