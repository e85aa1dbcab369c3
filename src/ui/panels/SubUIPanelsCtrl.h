#pragma once
// SubUIPanelsCtrl: switches a panel between its sub-panels. Each number names a template in
// subPanelPrfabs; its sub-panel is made under this object the first time it is shown and reused after.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/panels/AbstractSubPanel.h"

namespace Engine {
class Template;
}

namespace Quillon::UI {

class SubUIPanelsCtrl : public Engine::Component {
    ENGINE_COMPONENT(SubUIPanelsCtrl)

  public:
    SubUIPanelsCtrl() = default;
    // A copy shares the templates but makes its own sub-panels.
    SubUIPanelsCtrl(const SubUIPanelsCtrl& other)
        : Engine::Component(other), subPanelPrfabs(other.subPanelPrfabs) {}

    // Hides the current sub-panel (its hide animation runs meanwhile) and shows number index. An index
    // without a template is a programming error: logged, nothing changes.
    void Show(int index);
    AbstractSubPanel* CurrentSubPanel() const { return current.Get(); }

    std::vector<std::shared_ptr<const Engine::Template>> subPanelPrfabs;
    std::map<std::int32_t, Engine::Ref<AbstractSubPanel>> subPanels;

  private:
    Engine::Ref<AbstractSubPanel> current;
};

}  // namespace Quillon::UI
