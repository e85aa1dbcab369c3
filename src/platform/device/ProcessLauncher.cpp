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
}  // namespace

bool ProcessLauncher::Launch(const std::string& program, const std::vector<std::string>& args) {
    {
        std::lock_guard lock(g_mutex);
        std::vector<std::string> entry{program};
        entry.insert(entry.end(), args.begin(), args.end());
        g_launched.push_back(std::move(entry));
    }
    if (g_recordOnly) return true;
    std::string error;
    if (!Shell::Start(program, args, error)) {
        Log::Warning("cannot start " + program + ": " + error);
        return false;
    }
    return true;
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
