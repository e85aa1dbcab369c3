#include "platform/device/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/device/Log.h"

extern char** environ;

namespace Platform {
namespace {
std::mutex g_mutex;
std::atomic<bool> g_recordOnly{false};
std::vector<std::vector<std::string>> g_launched;
std::vector<std::function<void()>> g_outcomes;  // failure steps waiting for the main thread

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
        g_launched.push_back(std::move(entry));
    }
    if (g_recordOnly) return true;
    std::vector<std::string> storage{program};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Info("cannot start " + program + ": " + std::strerror(rc));
        LeaveForMainThread(std::move(onFailure));
        return false;
    }
    // Reap it when it ends, without holding up the caller or touching anyone else's children. A
    // helper that finds nothing to hand the address to (xdg-open's status 3 or 4) is a failure.
    std::thread([pid, program, onFailure = std::move(onFailure)]() mutable {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        Log::Info(program + " failed (status " +
                  std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
        LeaveForMainThread(std::move(onFailure));
    }).detach();
    return true;
}

void ProcessLauncher::DeliverOutcomes() {
    std::vector<std::function<void()>> steps;
    {
        std::lock_guard lock(g_mutex);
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
