/*
 * Finds drovak.json on first demand, parses it and serves the cached object from then on. Get and
 * LoadedPath take the mutex and go through LoadLocked, which asks FindFile where to look. A failed
 * load caches an empty object too, so the search is not repeated until SetPath or Reset drops the
 * cache. Both destroy the cached object, so a reference from Get must not be kept across them.
 */
#include "config/BuildConfig.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include "config/OutsideJson.h"

#ifndef DROVAK_CONFIG_FALLBACK
#define DROVAK_CONFIG_FALLBACK ""
#endif
#ifndef DROVAK_INSTALLED_DATA
#define DROVAK_INSTALLED_DATA ""
#endif

namespace Drovak {
namespace {

std::mutex g_mutex;
std::string g_explicitPath;
std::string g_loadedPath;
std::optional<nlohmann::json> g_config;

std::string ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string FindFile() {
    // An explicit path or one from the environment is returned without checking that it exists: a
    // wrong one ends in defaults, not in a search of the later places. A variable that is set but
    // empty counts as unset.
    if (!g_explicitPath.empty()) return g_explicitPath;
    if (const char* env = std::getenv("DROVAK_CONFIG"); env && *env) return env;
    std::error_code ec;
    const std::string beside = ExecutableDir() + "/drovak.json";
    if (std::filesystem::exists(beside, ec)) return beside;
    // An installed program keeps it with its data (/usr/games/drovak: /usr/share/games/drovak/).
    if (const std::string installed = DROVAK_INSTALLED_DATA; !installed.empty()) {
        // The installed directory is taken relative to the program's own: from /usr/games,
        // "../share/games/drovak" gives /usr/share/games/drovak/drovak.json once the ".." is
        // folded away. An absolute directory replaces the program's.
        const auto path =
            (std::filesystem::path(ExecutableDir()) / installed / "drovak.json").lexically_normal();
        if (std::filesystem::exists(path, ec)) return path.string();
    }
    const std::string source = DROVAK_CONFIG_FALLBACK;
    if (!source.empty() && std::filesystem::exists(source, ec)) return source;
    return {};
}

// The caller must hold g_mutex; std::mutex is not recursive, so this must not lock it again.
const nlohmann::json& LoadLocked() {
    if (g_config) return *g_config;
    g_config = nlohmann::json::object();
    const std::string path = FindFile();
    if (path.empty()) {
        std::fprintf(stderr, "BuildConfig: no drovak.json found, using defaults\n");
        return *g_config;
    }
    std::ifstream in(path);
    auto parsed = OutsideJson::Parse(in);
    if (!in || parsed.is_discarded() || !parsed.is_object()) {
        std::fprintf(stderr, "BuildConfig: %s is missing or not a JSON object, using defaults\n",
                     path.c_str());
        return *g_config;
    }
    // Set only after a successful parse, so LoadedPath stays empty while defaults are in use.
    g_loadedPath = path;
    g_config = std::move(parsed);
    return *g_config;
}

}  // namespace

void BuildConfig::SetPath(const std::string& path) {
    std::lock_guard lock(g_mutex);
    g_explicitPath = path;
    g_config.reset();
    g_loadedPath.clear();
}

const nlohmann::json& BuildConfig::Get() {
    std::lock_guard lock(g_mutex);
    return LoadLocked();
}

std::string BuildConfig::GetString(const std::string& key, const std::string& fallback) {
    const auto& config = Get();
    auto it = config.find(key);
    return it != config.end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::string BuildConfig::LoadedPath() {
    std::lock_guard lock(g_mutex);
    LoadLocked();
    return g_loadedPath;
}

void BuildConfig::Reset() {
    std::lock_guard lock(g_mutex);
    // The explicit path is kept, so the next load still goes to the file given to SetPath.
    g_config.reset();
    g_loadedPath.clear();
}

}  // namespace Drovak
