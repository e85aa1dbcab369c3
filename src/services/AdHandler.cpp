/*
 * Swaps the queued actions out under the lock and runs them outside it, so an action can queue
 * another for the next update.
 */
#include "services/AdHandler.h"

namespace Nimbrel {

void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

void AdHandler::RemoveFromParent() {
    Destroy();
}

void AdHandler::Update() {
    std::vector<std::function<void()>> run;
    {
        std::lock_guard lock(mutex_);
        run.swap(queue_);
    }
    for (auto& action : run) action();
}

}  // namespace Nimbrel
