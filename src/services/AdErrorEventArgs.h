#pragma once
// AdErrorEventArgs: why a native advert failed to load.
#include <string>

namespace Nimbrel {

struct AdErrorEventArgs {
    std::string ErrorMsg;
};

}  // namespace Nimbrel
