/*
 * Runs delayed work as routines on the host component, logging each request first. A host that is
 * gone drops the work, except for plain actions that ask for a direct call.
 */
#include "services/INimbrelClient.h"

#include <fmt/format.h>

#include "engine/core/Waits.h"
#include "platform/device/Log.h"

namespace Nimbrel {

Engine::Routine INimbrelClient::DelayRun(std::function<void()> action, float delay) {
    co_await Engine::WaitSeconds(delay);
    if (action) action();
}

Engine::Routine INimbrelClient::DelayStart(Engine::Ref<Engine::Component> owner,
                                           std::function<Engine::Routine()> make, float delay) {
    co_await Engine::WaitSeconds(delay);
    // The host is looked up again because it may have gone during the wait; make runs only if it
    // is still there.
    if (auto* h = owner.Get(); h && make) h->StartRoutine(make());
}

void INimbrelClient::TryInvoke(std::function<void()> action, float delay, bool directCallIfFailed) {
    Platform::Log::Info(fmt::format("Delay Run function in {} second", delay));
    if (auto* h = host.Get()) {
        h->StartRoutine(DelayRun(std::move(action), delay));
    } else if (directCallIfFailed && action) {
        // This fallback ignores the delay and runs before TryInvoke returns.
        action();
    }
}

void INimbrelClient::TryInvoke(std::function<Engine::Routine()> make, float delay) {
    Platform::Log::Info(fmt::format("Delay Run function in {} second", delay));
    if (auto* h = host.Get()) h->StartRoutine(DelayStart(host, std::move(make), delay));
}

}  // namespace Nimbrel
