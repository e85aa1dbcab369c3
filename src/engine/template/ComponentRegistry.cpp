/*
 * Holds the component types by name in one map, which registers the engine's own types before its
 * first use returns.
 */
#include "engine/template/ComponentRegistry.h"

#include <algorithm>

#include "engine/template/EngineComponentReaders.h"

namespace Engine {

std::unordered_map<std::string, ComponentRegistry::Entry>& ComponentRegistry::Table() {
    static std::unordered_map<std::string, Entry> table;
    static bool engine = false;
    if (!engine) {
        // Set first, because RegisterEngineComponents comes back here through Register and Add.
        engine = true;
        RegisterEngineComponents();
    }
    return table;
}

void ComponentRegistry::Add(Entry entry) {
    auto& table = Table();
    std::string name = entry.name;
    table[name] = std::move(entry);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto& table = Table();
    auto it = table.find(std::string(name));
    return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Table()) names.push_back(name);
    // The unordered map has no fixed iteration order; sorting makes the list the same from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Engine
