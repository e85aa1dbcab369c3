#pragma once
// JSON form of a Move for the saved unfinished boards: {"from", "to", "count", "tap"}. Lives beside the
// records because only they store moves; the puzzle library stays free of JSON for its state types.
#include <nlohmann/json.hpp>

#include "puzzle/state/Move.h"

void to_json(nlohmann::json& out, const Move& move);
void from_json(const nlohmann::json& in, Move& move);
