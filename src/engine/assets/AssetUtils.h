#pragma once
// AssetUtils: the one door to the asset package. LoadAsset<T>(location) finds the location in the
// default package's manifest, turns the file into a T with the loader registered for T, and caches
// it for the rest of the run. A missing or damaged asset gives nothing and one log line, never a crash.
// Engine types register their loaders here; game types (bottle skins, lists) register theirs the same way.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetPackage.h"

namespace Engine {

// What a loader is given: the location asked for, its manifest entry and the package to read from.
struct AssetRequest {
    const std::string& location;
    const AssetEntry& entry;
    const AssetPackage& package;

    // The entry's file; nothing (and a log line) when it cannot be read.
    std::optional<std::vector<std::uint8_t>> ReadBytes() const;
    // A log line naming the asset: "[assets] <location> (<file>): <message>".
    void Fail(const std::string& message) const;
};

class AssetUtils {
  public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const AssetRequest&)>;

    // Opens the package "DefaultPackage" (folder or zip) and makes it the default; drops the cache.
    static bool OpenDefaultPackage(const std::string& path);
    static void CloseDefaultPackage();
    // The default package, or null before OpenDefaultPackage succeeded.
    static const AssetPackage* DefaultPackage();

    // The asset at location as a T, or null when the location does not exist, is of another kind, or
    // its file is damaged. The same location always answers the same object.
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& location) {
        return std::static_pointer_cast<T>(LoadErased(location, typeid(T)));
    }
    // Whether the manifest names the location (no loading).
    static bool Exists(const std::string& location);
    // The manifest kind of a location ("sprite", "text" ...), empty when absent.
    static std::string KindOf(const std::string& location);

    // Makes loader the way T is made; typeName is for log lines. A later registration replaces it.
    template <class T>
    static void RegisterLoader(const std::string& typeName, Loader<T> loader) {
        RegisterErased(typeid(T), typeName,
                       [loader = std::move(loader)](const AssetRequest& request) -> std::shared_ptr<void> {
                           return loader(request);
                       });
    }

    // Forget every loaded asset (tests; a package change).
    static void ClearCache();

  private:
    using AnyLoader = std::function<std::shared_ptr<void>(const AssetRequest&)>;
    static std::shared_ptr<void> LoadErased(const std::string& location, std::type_index type);
    static void RegisterErased(std::type_index type, const std::string& typeName, AnyLoader loader);
};

}  // namespace Engine
