#pragma once
// AssetUtils (Tarnwick::Utility): the game's way to load an asset by location name
// ("Levels_Level_12", "UI_GameUIForm") from the default package: the asset, or null when the location
// does not exist. Loaded assets stay for the run.
#include <memory>
#include <string>

#include "engine/assets/AssetUtils.h"

namespace Tarnwick::Utility {

class AssetUtils {
  public:
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& location) {
        return Engine::AssetUtils::LoadAsset<T>(location);
    }
};

}  // namespace Tarnwick::Utility
