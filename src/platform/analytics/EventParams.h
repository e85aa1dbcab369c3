#pragma once
// EventParams: an analytics event's parameters, text keys and values in the order they were added.
#include <string>
#include <utility>
#include <vector>

namespace Platform::Analytics {

using EventParams = std::vector<std::pair<std::string, std::string>>;

}  // namespace Platform::Analytics
