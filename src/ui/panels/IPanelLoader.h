#pragma once
// IPanelLoader: where the panel manager gets the template of a panel class (by the class's name).
#include <memory>
#include <string>

namespace Engine {
class Template;
}

namespace Quillon::UI {

class IPanelLoader {
  public:
    virtual ~IPanelLoader() = default;
    // The template for a panel class name, or null when there is none.
    virtual std::shared_ptr<const Engine::Template> LoadPrefab(const std::string& name) = 0;
};

}  // namespace Quillon::UI
