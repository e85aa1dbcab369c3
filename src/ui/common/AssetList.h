#pragma once
// AssetList: a data asset that is just a list (the game's sprite and text lists derive from it).
#include <vector>

namespace Quillon::Common {

template <class T>
class AssetList {
  public:
    virtual ~AssetList() = default;
    std::vector<T> list;
};

}  // namespace Quillon::Common
