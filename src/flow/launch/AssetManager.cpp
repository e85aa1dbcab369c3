#include "flow/launch/AssetManager.h"

#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"

namespace Tarnwick::Manager {

bool AssetManager::PackageReady() {
    const Engine::AssetPackage* package = Engine::AssetUtils::DefaultPackage();
    return package != nullptr && package->IsOpen();
}

Engine::Routine AssetManager::InitAsync() {
    if (!PackageReady()) {
        // Nothing after this can run without the package; say why the screen stays empty.
        Engine::Log::Warning("[launch] waiting for the asset package {}", kPackageName);
        co_await Engine::WaitUntil([] { return PackageReady(); });
    }
    Package = Engine::AssetUtils::DefaultPackage();
}

}  // namespace Tarnwick::Manager
