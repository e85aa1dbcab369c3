/*
 * Turns manifest.json text into a table from location to entry, which Find then searches. Each
 * Parse starts from empty tables, so a failed one leaves no entries behind, and pointers from Find
 * last only until the next Parse.
 */
#include "engine/assets/AssetManifest.h"

#include "config/OutsideJson.h"

namespace Engine {

bool AssetManifest::Parse(const std::string& text, std::string& error) {
    entries_.clear();
    warnings_.clear();
    std::string why;
    nlohmann::json root = Drovak::OutsideJson::ParseWhy(&why, text);
    if (root.is_discarded()) {
        error = "manifest.json is " + why;
        return false;
    }
    if (!root.is_object() || !root.contains("assets") || !root["assets"].is_object()) {
        error = "manifest.json has no \"assets\" object";
        return false;
    }
    for (auto& [location, value] : root["assets"].items()) {
        if (!value.is_object() || !value.contains("type") || !value["type"].is_string()) {
            warnings_.push_back("manifest entry '" + location + "' has no type; skipped");
            continue;
        }
        AssetEntry entry;
        entry.type = value["type"].get<std::string>();
        // A missing file is allowed, since lists carry only items; a file that is not a string
        // drops the entry.
        if (value.contains("file")) {
            if (!value["file"].is_string()) {
                warnings_.push_back("manifest entry '" + location + "' has a bad file; skipped");
                continue;
            }
            entry.file = value["file"].get<std::string>();
        }
        // The rest stays as options: {"type":"sprite","file":"a.png","pivot":[0.5,0]} keeps only
        // {"pivot":[0.5,0]}.
        entry.options = value;
        entry.options.erase("type");
        entry.options.erase("file");
        entries_.emplace(location, std::move(entry));
    }
    return true;
}

const AssetEntry* AssetManifest::Find(const std::string& location) const {
    auto it = entries_.find(location);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace Engine
