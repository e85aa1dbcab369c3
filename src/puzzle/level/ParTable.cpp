/*
 * Converts the par table between JSON text and a map from level name to entry. Parse refuses a
 * text that is no JSON object, but drops a faulty entry by itself and keeps the rest. The map
 * sorts names as text, which puts "Level_100" before "Level_12", so ToJson sorts again by OrderOf
 * before writing.
 */
#include "puzzle/level/ParTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Tarnwick::Utility {
namespace {

// "Level_12" before "Level_100", numbered before daily.
std::pair<int, long> OrderOf(const std::string& name) {
    const bool daily = name.rfind("C_", 0) == 0;
    // Without an underscore the search gives npos, and npos + 1 wraps to 0, so the whole name is
    // tried as a number. A name whose end is no number gets -1 and goes ahead of the numbered ones
    // in its group.
    const auto digits = name.find_last_of('_');
    long number = 0;
    try {
        number = std::stol(name.substr(digits + 1));
    } catch (const std::exception&) {
        number = -1;
    }
    return {daily ? 1 : 0, number};
}

}  // namespace

bool ParTable::Parse(std::string_view text, ParTable& out, std::string& error,
                     std::vector<std::string>* skipped) {
    // Emptied first, so a refused text leaves no entries from an earlier table.
    out = ParTable();
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    for (const auto& [name, value] : json.items()) {
        ParEntry entry;
        // The order matters: looking up a missing key with [] on a const JSON value is undefined,
        // so contains has to come before each lookup.
        const bool sound = value.is_object() && value.contains("par") && value["par"].is_number_integer() &&
                           value.contains("path") && value["path"].is_array() &&
                           std::all_of(value["path"].begin(), value["path"].end(),
                                       [](const nlohmann::json& v) { return v.is_number_integer(); });
        if (sound) {
            entry.par = value["par"].get<int>();
            entry.path = value["path"].get<std::vector<int>>();
        }
        // A par of 2 with path 1,3,2,3 is kept; with three numbers it is skipped. The negative
        // test comes before the cast, which would wrap.
        if (!sound || entry.par < 0 || entry.path.size() != 2 * static_cast<std::size_t>(entry.par)) {
            if (skipped) skipped->push_back(name);
            continue;
        }
        out.entries[name] = std::move(entry);
    }
    return true;
}

std::string ParTable::ToJson() const {
    // Holds pointers to the map's own items, so sorting moves no paths.
    std::vector<const std::pair<const std::string, ParEntry>*> ordered;
    for (const auto& item : entries) ordered.push_back(&item);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto* a, const auto* b) { return OrderOf(a->first) < OrderOf(b->first); });
    std::string text = "{\n";
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        nlohmann::ordered_json entry;
        entry["par"] = ordered[i]->second.par;
        entry["path"] = ordered[i]->second.path;
        text += "  " + nlohmann::json(ordered[i]->first).dump() + ": " + entry.dump() +
                (i + 1 < ordered.size() ? ",\n" : "\n");
    }
    return text + "}\n";
}

const ParEntry* ParTable::Find(const std::string& name) const {
    // The pointer leads into the map and stays good while the entry exists; adding other names
    // does not move it.
    const auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

}  // namespace Tarnwick::Utility
