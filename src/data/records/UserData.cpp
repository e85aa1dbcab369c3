/*
 * Converts the player's progress and belongings to and from JSON. Reading first fills the fields
 * that are present, then pulls the numbers into the range the game can count with; the two flags
 * need no range.
 */
#include "data/records/UserData.h"

#include <limits>
#include <utility>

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
    RecordJson::Read(in, "hint", data.hint);
    RecordJson::Read(in, "giftPercent", data.giftPercent);
    RecordJson::Read(in, "coins", data.coins);
    RecordJson::Read(in, "reviewed", data.reviewed);
    RecordJson::Read(in, "dcUnlocked", data.dcUnlocked);
    const std::string_view name = UserData::kRecordName;
    // Levels start at 1, so a stored 0 or -4 becomes 1.
    RecordJson::Clamp(data.level, 1, UserData::kMaxLevel, name, "level");
    // Each pair holds the address of a field, so Clamp changes data itself and not a copy.
    for (auto [field, key] : {std::pair{&data.undo, "undo"}, std::pair{&data.addPipe, "addPipe"},
                              std::pair{&data.tap, "tap"}, std::pair{&data.hint, "hint"}})
        RecordJson::Clamp(*field, 0, UserData::kMaxStock, name, key);
    // Clamp deduces one type from all three values, so the bounds must be float literals; 0 or 1.0
    // would not compile.
    RecordJson::Clamp(data.giftPercent, 0.0f, 1.0f, name, "giftPercent");
    RecordJson::Clamp(data.coins, 0, std::numeric_limits<int>::max(), name, "coins");
}

}  // namespace Tarnwick::Data
