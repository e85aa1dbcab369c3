#pragma once
// DefaultPanelLoader: panel templates from the asset package, at "UIPanels/" plus the class name.
#include "ui/panels/IPanelLoader.h"

namespace Quillon::UI {

class DefaultPanelLoader : public IPanelLoader {
  public:
    static constexpr const char* PrefabPath = "UIPanels/";
    std::shared_ptr<const Engine::Template> LoadPrefab(const std::string& name) override;
};

}  // namespace Quillon::UI
