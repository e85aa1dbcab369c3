#pragma once
// BannerPosition: where the banner strip sits.
#include <cstdint>

namespace Nimbrel {

enum class BannerPosition : std::int32_t { Top = 1, Bottom = 2 };

}  // namespace Nimbrel
