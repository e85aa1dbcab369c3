/*
 * Converts a move to JSON and back from the global namespace, where Move is named too, so that
 * argument-dependent lookup finds the pair when NormalSave's move list is converted.
 */
#include "data/records/MoveJson.h"

#include "data/records/RecordJson.h"

using Tarnwick::Data::RecordJson;

void to_json(nlohmann::json& out, const Move& move) {
    out = {{"from", move.from}, {"to", move.to}, {"count", move.count}, {"tap", move.tap}};
}

void from_json(const nlohmann::json& in, Move& move) {
    RecordJson::RequireObject(in, "Move");
    RecordJson::Read(in, "from", move.from);
    RecordJson::Read(in, "to", move.to);
    RecordJson::Read(in, "count", move.count);
    RecordJson::Read(in, "tap", move.tap);
}
