#pragma once
// DataUtils: deep copies of record lists by a JSON round trip, so a copy shares nothing with what it
// was made from, exactly as it would after being saved and read back.
#include <nlohmann/json.hpp>
#include <vector>

namespace Tarnwick::Utility {

class DataUtils {
  public:
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return nlohmann::json(list).template get<std::vector<T>>();
    }
};

}  // namespace Tarnwick::Utility
