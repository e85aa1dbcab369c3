#include "app/GameApp.h"

#include "config/BuildConfig.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetUtils.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"

#include <cstdio>

namespace Drovak {

bool GameApp::Setup() {
    if (!options_.config.empty()) BuildConfig::SetPath(options_.config);
    const auto dataFolder = Engine::SaveStore::ResolveDataFolder(options_.dataDir);
    Engine::SaveStore::SetDefaultFolder(dataFolder);
    Engine::Preferences::SetDefaultFolder(dataFolder);
    std::string package = options_.assets.empty() ? Engine::AssetPackage::FindBesideProgram() : options_.assets;
    if (package.empty()) {
        std::fprintf(stderr, "drovak: no asset package DefaultPackage beside the program; use --assets DIR\n");
        return false;
    }
    return Engine::AssetUtils::OpenDefaultPackage(package);
}

int GameApp::Run() {
    if (!Setup()) return 1;
    return 0;
}

}  // namespace Drovak
