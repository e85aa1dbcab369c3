/*
 * Extends the numbered-level save format with four daily fields, written into the same flat JSON
 * object as the board.
 */
#include "data/records/DailyChallengeSave.h"

#include "data/records/RecordJson.h"

namespace Tarnwick::Data {

void to_json(nlohmann::json& out, const DailyChallengeSave& data) {
    // The cast selects the NormalSave overload; without it the call would pick this function again
    // and never end.
    to_json(out, static_cast<const NormalSave&>(data));
    out["maxMove"] = data.maxMove;
    out["revived"] = data.revived;
    out["timeLeft"] = data.timeLeft;
    out["unlockedHint"] = data.unlockedHint;
}

void from_json(const nlohmann::json& in, DailyChallengeSave& data) {
    from_json(in, static_cast<NormalSave&>(data));
    RecordJson::Read(in, "maxMove", data.maxMove);
    RecordJson::Read(in, "revived", data.revived);
    RecordJson::Read(in, "timeLeft", data.timeLeft);
    RecordJson::Read(in, "unlockedHint", data.unlockedHint);
}

}  // namespace Tarnwick::Data
