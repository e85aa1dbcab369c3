/*
 * Launch records the request, then starts the program through Shell unless record-only is set. A
 * failure, at once or later on some other thread, puts the caller's step in a queue, and
 * DeliverOutcomes runs the queue on the main thread. One mutex guards both the record and the
 * queue.
 */
#include "platform/device/ProcessLauncher.h"

#include <atomic>
#include <mutex>

#include "platform/device/Log.h"
#include "platform/device/Shell.h"

namespace Platform {
namespace {
std::mutex g_mutex;
std::atomic<bool> g_recordOnly{false};
std::vector<std::vector<std::string>> g_launched;
std::vector<std::function<void()>> g_outcomes;  // failure steps waiting for the main thread

// Empty steps are dropped here, so DeliverOutcomes can call each queued one without a check.
void LeaveForMainThread(std::function<void()> step) {
    if (!step) return;
    std::lock_guard lock(g_mutex);
    g_outcomes.push_back(std::move(step));
}
}  // namespace

bool ProcessLauncher::Launch(const std::string& program, const std::vector<std::string>& args,
                             std::function<void()> onFailure) {
    {
        std::lock_guard lock(g_mutex);
        std::vector<std::string> entry{program};
        entry.insert(entry.end(), args.begin(), args.end());
        // Recorded before the start is tried, so launches that fail are listed too.
        g_launched.push_back(std::move(entry));
    }
    // Record-only counts as success, and the failure step is dropped.
    if (g_recordOnly) return true;
    std::string error;
    const bool started =
        Shell::Start(program, args, error, [program, onFailure](const std::string& why) mutable {
            // A helper that finds nothing to hand the address to is a failure too, found out later.
            Log::Info(program + " failed (" + why + ")");
            LeaveForMainThread(std::move(onFailure));
        });
    if (!started) {
        Log::Info("cannot start " + program + ": " + error);
        LeaveForMainThread(std::move(onFailure));
        return false;
    }
    return true;
}

void ProcessLauncher::DeliverOutcomes() {
    std::vector<std::function<void()>> steps;
    {
        std::lock_guard lock(g_mutex);
        // Swapped out so the steps run without the lock and may call Launch themselves; a step
        // queued meanwhile waits for the next call.
        steps.swap(g_outcomes);
    }
    for (auto& step : steps) step();
}

void ProcessLauncher::SetRecordOnly(bool recordOnly) {
    g_recordOnly = recordOnly;
}
bool ProcessLauncher::RecordOnly() {
    return g_recordOnly.load();
}

std::vector<std::vector<std::string>> ProcessLauncher::Launched() {
    std::lock_guard lock(g_mutex);
    return g_launched;
}

void ProcessLauncher::ClearLaunched() {
    std::lock_guard lock(g_mutex);
    g_launched.clear();
}

}  // namespace Platform
