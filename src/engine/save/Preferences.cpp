/*
 * Keeps integer settings in a map that is filled from disk once, in the constructor, and saved
 * back only by Flush. Getters and setters touch just the map, so changes not flushed are lost with
 * the object. SaveStore does the file work, including setting damaged files aside.
 */
#include "engine/save/Preferences.h"

#include <climits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"

namespace Engine {

namespace {

// Serves as both file name and key inside the file, giving {"Preferences": {...}}. FilePath spells
// the file name separately, so the two must agree.
constexpr const char* kRecord = "Preferences";

std::unique_ptr<Preferences>& DefaultSlot() {
    static std::unique_ptr<Preferences> prefs;
    return prefs;
}

}  // namespace

Preferences::Preferences(std::filesystem::path folder) : folder_(std::move(folder)) {
    Load();
}

// Replaces the shared object: references obtained earlier from Default() dangle, and values not
// flushed are gone.
void Preferences::SetDefaultFolder(const std::filesystem::path& folder) {
    DefaultSlot() = std::make_unique<Preferences>(folder);
}

Preferences& Preferences::Default() {
    auto& slot = DefaultSlot();
    if (!slot) slot = std::make_unique<Preferences>(SaveStore::ResolveDataFolder());
    return *slot;
}

void Preferences::Load() {
    values_.clear();
    SaveStore store(folder_);
    auto stored = store.Read(kRecord, kRecord);
    if (!stored) return;
    if (!stored->is_object()) {
        store.SetAside(kRecord, "not an object of integers");
        return;
    }
    for (auto& [key, value] : stored->items()) {
        if (!value.is_number_integer()) {
            Log::Warning("[save] preference '{}' is not an integer; ignored", key.c_str());
            continue;
        }
        // Read as what it is: 2^64-1 is no -1.
        const bool above = value.is_number_unsigned() ? value.get<unsigned long long>() > INT_MAX
                                                      : value.get<long long>() > INT_MAX;
        // Only signed values can be too low, so -3000000000 becomes INT_MIN and 3000000000
        // INT_MAX.
        const bool below = !value.is_number_unsigned() && value.get<long long>() < INT_MIN;
        if (above || below) {
            Log::Warning("[save] preference '{}' {} is out of range; {} is used", key.c_str(), value.dump(),
                         above ? INT_MAX : INT_MIN);
            values_[key] = above ? INT_MAX : INT_MIN;
        } else {
            values_[key] = value.get<int>();
        }
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
}

void Preferences::DeleteAll() {
    values_.clear();
}

bool Preferences::Flush() {
    // Starting from an explicit object matters when the map is empty: a default json value is
    // null, which Load would set aside as damaged. Entries Load ignored are not in the map, so
    // they vanish from the file here.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values_) object[key] = value;
    return SaveStore(folder_).Write(kRecord, kRecord, object);
}

}  // namespace Engine
