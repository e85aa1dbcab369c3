#pragma once
// AdLoadedEventArgs: which network served a shown advert, and the advert's id, as the SDK reports them.
#include <string>

namespace Nimbrel {

struct AdLoadedEventArgs {
    std::string Source;
    std::string Id;
};

}  // namespace Nimbrel
