#pragma once
// NormalSave: an unfinished numbered level: its board in level-file order (4 ids per bottle, top unit
// first; the extra bottle, when added, last), whether the extra bottle was added, the level it
// belongs to (-1: none) and the move stack, most recent move first.
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "puzzle/state/Move.h"

namespace Tarnwick::Data {

struct NormalSave {
    static constexpr std::string_view kRecordName = "NormalSave";

    bool addPipeOrNot = false;
    std::vector<int> ids;
    int level = -1;
    std::vector<Move> moves;

    bool operator==(const NormalSave&) const = default;
};

void to_json(nlohmann::json& out, const NormalSave& data);
void from_json(const nlohmann::json& in, NormalSave& data);

}  // namespace Tarnwick::Data
