#pragma once
// BannerSize: the banner sizes the advertising SDK knows; the game asks for the adaptive one.
#include <cstdint>

namespace Nimbrel {

enum class BannerSize : std::int32_t {
    Banner_Smart = 1,
    Banner_Height_50 = 2,
    Banner_Height_90 = 3,
    Banner_320_50 = 4,
    Banner_768_90 = 5,
    Banner_Adaptive = 6,
};

}  // namespace Nimbrel
