/*
 * Keeps the default package, the loaders by type and the cache of loaded assets in one shared
 * state under one lock. LoadErased answers from the cache first; otherwise it finds the loader and
 * the manifest entry, runs the loader and stores what came out, null included. Loaders may load
 * further assets from inside their own call, which is why the lock is recursive. Opening or
 * closing the package empties the cache, while objects that callers still hold live on through
 * their shared pointers.
 */
#include "engine/assets/AssetUtils.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/assets/BuiltinAssetLoaders.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

struct LoaderSlot {
    std::string typeName;
    std::function<std::shared_ptr<void>(const AssetRequest&)> load;
};

struct AssetState {
    std::recursive_mutex mutex;  // loaders load their parts (a skin's sprites) through LoadAsset again
    std::unique_ptr<AssetPackage> package;
    std::unordered_map<std::type_index, LoaderSlot> loaders;
    // Failures are cached too, so a missing picture asked for every frame is logged once.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
    bool builtinsRegistered = false;
};

AssetState& State() {
    // Built on first use, so a loader can be registered even during static initialization.
    static AssetState state;
    return state;
}

void EnsureBuiltins(AssetState& state) {
    if (state.builtinsRegistered) return;
    // Set before the call because each registration comes back through RegisterErased and
    // EnsureBuiltins; set afterwards, the calls would never end.
    state.builtinsRegistered = true;
    RegisterBuiltinAssetLoaders();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> AssetRequest::ReadBytes() const {
    if (entry.file.empty()) {
        Fail("the manifest names no file");
        return std::nullopt;
    }
    auto bytes = package.ReadFile(entry.file);
    if (!bytes) Fail("the file is missing from the package");
    return bytes;
}

void AssetRequest::Fail(const std::string& message) const {
    Log::Warning("[assets] {} ({}): {}", location.c_str(), entry.file.c_str(), message.c_str());
}

bool AssetUtils::OpenDefaultPackage(const std::string& path) {
    AssetState& state = State();
    std::lock_guard lock(state.mutex);
    // The old package and cache go before the new one is tried, so a failed open leaves no default
    // package.
    state.cache.clear();
    state.package.reset();
    auto package = std::make_unique<AssetPackage>("DefaultPackage");
    if (!package->Open(path)) return false;
    Log::Info("[assets] package DefaultPackage: {} assets from {}", package->Manifest().Size(), path.c_str());
    state.package = std::move(package);
    return true;
}

void AssetUtils::CloseDefaultPackage() {
    AssetState& state = State();
    std::lock_guard lock(state.mutex);
    state.cache.clear();
    state.package.reset();
}

const AssetPackage* AssetUtils::DefaultPackage() {
    AssetState& state = State();
    std::lock_guard lock(state.mutex);
    // The pointer outlives the lock but not the package: the next OpenDefaultPackage or
    // CloseDefaultPackage ends it.
    return state.package.get();
}

bool AssetUtils::Exists(const std::string& location) {
    AssetState& state = State();
    std::lock_guard lock(state.mutex);
    return state.package && state.package->Manifest().Find(location);
}

std::string AssetUtils::KindOf(const std::string& location) {
    AssetState& state = State();
    std::lock_guard lock(state.mutex);
    const AssetEntry* entry = state.package ? state.package->Manifest().Find(location) : nullptr;
    return entry ? entry->type : std::string();
}

void AssetUtils::ClearCache() {
    AssetState& state = State();
    std::lock_guard lock(state.mutex);
    state.cache.clear();
}

void AssetUtils::RegisterErased(std::type_index type, const std::string& typeName, AnyLoader loader) {
    AssetState& state = State();
    std::lock_guard lock(state.mutex);
    // The built-in loaders go in first, so a caller's own loader for the same type replaces the
    // built-in one and is not overwritten later.
    EnsureBuiltins(state);
    state.loaders[type] = LoaderSlot{typeName, std::move(loader)};
}

std::shared_ptr<void> AssetUtils::LoadErased(const std::string& location, std::type_index type) {
    AssetState& state = State();
    std::lock_guard lock(state.mutex);
    EnsureBuiltins(state);
    // The type is part of the key: one location loaded as JsonAsset and as Template gives two
    // separate cached objects.
    const auto key = std::make_pair(location, type);
    if (auto it = state.cache.find(key); it != state.cache.end()) return it->second;

    std::shared_ptr<void> result;
    const auto loader = state.loaders.find(type);
    if (!state.package) {
        Log::Warning("[assets] {}: no asset package is open", location.c_str());
    } else if (loader == state.loaders.end()) {
        Log::Warning("[assets] {}: no loader for this asset type ({})", location.c_str(), type.name());
    } else if (const AssetEntry* entry = state.package->Manifest().Find(location); !entry) {
        Log::Warning("[assets] {}: no such asset in {}", location.c_str(), state.package->Name().c_str());
    } else {
        // The request only holds references; they stay valid during the load because the lock
        // keeps other threads from replacing the package.
        const AssetRequest request{location, *entry, *state.package};
        try {
            // Loaders may throw, for instance from the JSON library; the catch turns that into a
            // log line and a null result.
            result = loader->second.load(request);
        } catch (const std::exception& e) {
            request.Fail(std::string("cannot be read as ") + loader->second.typeName + ": " + e.what());
            result.reset();
        }
    }
    state.cache[key] = result;
    return result;
}

}  // namespace Engine
