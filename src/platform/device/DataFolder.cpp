/*
 * Chooses the folder for the game's data: the one given to Set, else a place from the environment,
 * else the temporary folder. Get decides anew on each call and creates nothing; Sub creates what
 * it returns.
 */
#include "platform/device/DataFolder.h"

#include <cstdlib>
#include <mutex>

#include "platform/device/Log.h"

namespace Platform {
namespace {
std::mutex g_mutex;
std::filesystem::path g_folder;
}  // namespace

void DataFolder::Set(const std::filesystem::path& folder) {
    std::lock_guard lock(g_mutex);
    g_folder = folder;
}

std::filesystem::path DataFolder::Get() {
    std::lock_guard lock(g_mutex);
    if (!g_folder.empty()) return g_folder;
    // A variable that is set but empty is passed over, since it would give a path relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "drovak";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/drovak";
    return std::filesystem::temp_directory_path() / "drovak";
}

std::filesystem::path DataFolder::Sub(const std::string& name) {
    const auto path = Get() / name;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        Log::Error("data folder: cannot create " + path.string() + ": " + ec.message());
        return {};
    }
    return path;
}

}  // namespace Platform
