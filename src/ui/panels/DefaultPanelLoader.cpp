/*
 * Joins the fixed prefix and the class name into the asset key, so "SettingPanel" is loaded as
 * "UIPanels/SettingPanel".
 */
#include "ui/panels/DefaultPanelLoader.h"

#include "engine/assets/AssetUtils.h"
#include "engine/template/Template.h"

namespace Quillon::UI {

std::shared_ptr<const Engine::Template> DefaultPanelLoader::LoadPrefab(const std::string& name) {
    return Engine::AssetUtils::LoadAsset<Engine::Template>(std::string(PrefabPath) + name);
}

}  // namespace Quillon::UI
