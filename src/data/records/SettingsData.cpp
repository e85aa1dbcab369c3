/*
 * Converts the player's settings to and from JSON, replacing a language number outside the known
 * range with Unset.
 */
#include "data/records/SettingsData.h"

#include "data/records/RecordJson.h"

namespace Tarnwick::Data {

void to_json(nlohmann::json& out, const SettingsData& data) {
    out = {{"sound", data.sound},
           {"vibration", data.vibration},
           {"currentLanguage", data.currentLanguage},
           {"colorSymbols", data.colorSymbols},
           {"deadEndWarning", data.deadEndWarning}};
}

void from_json(const nlohmann::json& in, SettingsData& data) {
    RecordJson::RequireObject(in, SettingsData::kRecordName);
    RecordJson::Read(in, "sound", data.sound);
    RecordJson::Read(in, "vibration", data.vibration);
    RecordJson::Read(in, "currentLanguage", data.currentLanguage);
    RecordJson::Read(in, "colorSymbols", data.colorSymbols);
    RecordJson::Read(in, "deadEndWarning", data.deadEndWarning);
    // -1 is Unset; 0 English to 38 Vietnamese. Another number would name no table.
    if (data.currentLanguage < -1 || data.currentLanguage > 38) {
        // Clamping would turn 50 into 38, a real language the player never picked. Falling back to
        // -1 leaves the choice open again for the player or the system detection.
        Engine::Log::Warning("[save] SettingsData \"currentLanguage\" {} is no language; Unset is used",
                             data.currentLanguage);
        data.currentLanguage = -1;
    }
}

}  // namespace Tarnwick::Data
