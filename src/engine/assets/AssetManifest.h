#pragma once
// AssetManifest: the package's table of contents, from location names ("Levels_Level_12",
// "UI_GameUIForm") to a file inside the package, its kind and the kind's options (a sprite's pivot,
// a list's items). The baker writes it as manifest.json at the package root.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

struct AssetEntry {
    std::string file;        // path inside the package, '/'-separated; empty for kinds without a file
    std::string type;        // "sprite", "text", "json", "audio", "font", "template", "colorlist", ...
    nlohmann::json options;  // everything else the manifest says about the asset (an object)
};

class AssetManifest {
  public:
    // Reads manifest.json text; false (with a reason in error) when it does not parse or has no
    // "assets" object. Single bad entries are skipped and named in warnings, not fatal.
    bool Parse(const std::string& text, std::string& error);

    const AssetEntry* Find(const std::string& location) const;
    std::size_t Size() const { return entries_.size(); }
    const std::unordered_map<std::string, AssetEntry>& Entries() const { return entries_; }
    // Entries that were skipped while parsing, one line each.
    const std::vector<std::string>& Warnings() const { return warnings_; }

  private:
    std::unordered_map<std::string, AssetEntry> entries_;
    std::vector<std::string> warnings_;
};

}  // namespace Engine
