/*
 * Stores shader properties as id and value pairs, with names turned into ids by one table shared
 * by all materials. Each material searches its own short lists in order, so a property appears
 * there at most once.
 */
#include "engine/ui/Material.h"

#include <deque>
#include <unordered_map>

namespace Engine {

namespace {
// An id is the name's index in names. A deque keeps the references PropertyName returns valid as
// names are added at the end.
struct PropertyTable {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;
};
PropertyTable& Table() {
    static PropertyTable table;
    return table;
}
}  // namespace

int Material::PropertyToId(std::string_view name) {
    auto& table = Table();
    auto it = table.ids.find(std::string(name));
    if (it != table.ids.end()) return it->second;
    // Ids count up from 0 in order of first use, so they depend on call order.
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Material::PropertyName(int id) {
    static const std::string none;
    auto& table = Table();
    // An unknown id, negative or too large, gives the empty string.
    return id >= 0 && id < static_cast<int>(table.names.size()) ? table.names[static_cast<std::size_t>(id)]
                                                                : none;
}

void Material::SetFloat(int id, float value) {
    // The version rises even when the same value is set again.
    ++version_;
    for (auto& entry : floats_) {
        if (entry.first == id) {
            entry.second = value;
            return;
        }
    }
    floats_.emplace_back(id, value);
}

float Material::GetFloat(int id, float fallback) const {
    for (const auto& entry : floats_) {
        if (entry.first == id) return entry.second;
    }
    return fallback;
}

bool Material::HasFloat(int id) const {
    for (const auto& entry : floats_) {
        if (entry.first == id) return true;
    }
    return false;
}

void Material::SetColor(int id, const Color& value) {
    ++version_;
    for (auto& entry : colors_) {
        if (entry.first == id) {
            entry.second = value;
            return;
        }
    }
    colors_.emplace_back(id, value);
}

Color Material::GetColor(int id, const Color& fallback) const {
    for (const auto& entry : colors_) {
        if (entry.first == id) return entry.second;
    }
    return fallback;
}

}  // namespace Engine
