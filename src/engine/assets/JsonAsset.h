#pragma once
// JsonAsset: a package file parsed as JSON (configuration tables, data assets). A file that does not
// parse gives no asset at all, so callers see "missing" and take their default.
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

struct JsonAsset {
    std::string name;
    nlohmann::ordered_json value;
};

}  // namespace Engine
