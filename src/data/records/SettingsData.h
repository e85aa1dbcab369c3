#pragma once
// SettingsData: the player's settings: sound effects, vibration, the interface language (a
// LanguageEnum value; -1 until the player or the system detection picks one), a symbol in every unit
// of liquid, and the warning on a board that can no longer be won. A record written before a field
// existed reads that field as its default.
#include <nlohmann/json.hpp>
#include <string_view>

namespace Tarnwick::Data {

struct SettingsData {
    static constexpr std::string_view kRecordName = "SettingsData";

    bool sound = true;
    bool vibration = true;
    int currentLanguage = -1;
    bool colorSymbols = false;
    bool deadEndWarning = true;

    bool operator==(const SettingsData&) const = default;
};

void to_json(nlohmann::json& out, const SettingsData& data);
void from_json(const nlohmann::json& in, SettingsData& data);

}  // namespace Tarnwick::Data
