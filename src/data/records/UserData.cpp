/*
 * Converts the player's progress to JSON and back. The keys must match in both functions, because
 * a key that is not found is no error and just leaves the field as it was.
 */
#include "data/records/UserData.h"

#include "data/records/RecordJson.h"

namespace Tarnwick::Data {

void to_json(nlohmann::json& out, const UserData& data) {
    out = {{"level", data.level}, {"undo", data.undo},         {"addPipe", data.addPipe},
           {"tap", data.tap},     {"hint", data.hint},         {"giftPercent", data.giftPercent},
           {"coins", data.coins}, {"reviewed", data.reviewed}, {"dcUnlocked", data.dcUnlocked}};
}

void from_json(const nlohmann::json& in, UserData& data) {
    RecordJson::RequireObject(in, UserData::kRecordName);
    RecordJson::Read(in, "level", data.level);
    RecordJson::Read(in, "undo", data.undo);
    RecordJson::Read(in, "addPipe", data.addPipe);
    RecordJson::Read(in, "tap", data.tap);
    // In a fresh record, a file without this key gives the starting 5 hints, not 0.
    RecordJson::Read(in, "hint", data.hint);
    RecordJson::Read(in, "giftPercent", data.giftPercent);
    RecordJson::Read(in, "coins", data.coins);
    RecordJson::Read(in, "reviewed", data.reviewed);
    RecordJson::Read(in, "dcUnlocked", data.dcUnlocked);
}

}  // namespace Tarnwick::Data
