/*
 * Saves and restores an unfinished board, handing each entry of its move list to the converters in
 * MoveJson.
 */
#include "data/records/NormalSave.h"

#include "data/records/MoveJson.h"
#include "data/records/RecordJson.h"

namespace Tarnwick::Data {

void to_json(nlohmann::json& out, const NormalSave& data) {
    out = {
        {"addPipeOrNot", data.addPipeOrNot}, {"ids", data.ids}, {"level", data.level}, {"moves", data.moves}};
}

void from_json(const nlohmann::json& in, NormalSave& data) {
    RecordJson::RequireObject(in, NormalSave::kRecordName);
    RecordJson::Read(in, "addPipeOrNot", data.addPipeOrNot);
    RecordJson::Read(in, "ids", data.ids);
    RecordJson::Read(in, "level", data.level);
    // One bad move throws before data.moves is assigned, but the three fields above have already
    // changed by then.
    RecordJson::Read(in, "moves", data.moves);
}

}  // namespace Tarnwick::Data
