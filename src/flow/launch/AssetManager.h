#pragma once
// AssetManager (Tarnwick::Manager): the game's front of the asset package "DefaultPackage", from which
// every level, picture, sound, language table and template comes. The program opens the package
// before the scene starts; InitAsync is the start-up's wait for it to be the ready default package.
// A plain singleton.
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace Engine {
class AssetPackage;
}

namespace Tarnwick::Manager {

class AssetManager : public Quillon::Common::Singleton<AssetManager> {
  public:
    static constexpr const char* kPackageName = "DefaultPackage";

    // The package every location is read from; null until InitAsync has found it ready.
    const Engine::AssetPackage* Package = nullptr;

    // Ends once the default package is open (at once in a normal start, since the program opened it).
    Engine::Routine InitAsync();
    // Whether the default package is open and readable.
    static bool PackageReady();

  private:
    friend class Quillon::Common::Singleton<AssetManager>;
    AssetManager() = default;
};

}  // namespace Tarnwick::Manager
