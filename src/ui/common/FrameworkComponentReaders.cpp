/*
 * Fills the component registry with the framework's types, so that templates can create them and
 * set their fields. The panel manager gets an entry written out in full, the sub-panel controller
 * and the progress bars get readers, and the last three types have nothing to read. References
 * arrive through callbacks that store them in the component.
 */
#include "ui/common/FrameworkComponentReaders.h"

#include <string>

#include "engine/assets/AssetUtils.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/common/GlobalUpdater.h"
#include "ui/common/SimpleMono.h"
#include "ui/extras/ImageFitSplashImage.h"
#include "ui/extras/SimpleProgressBar.h"
#include "ui/extras/SpriteProgressBar.h"
#include "ui/panels/SubUIPanelsCtrl.h"
#include "ui/panels/UIManager.h"

namespace Quillon::Common {

void FrameworkComponentReaders::Register() {
    using Engine::ComponentRegistry;
    using Engine::TemplateProps;

    // Written out in full because the entry's name differs from the class name, and the Register
    // calls below take no name.
    ComponentRegistry::Entry manager;
    manager.name = "QuillonUIManager";
    manager.create = [](Engine::Object& o) -> Engine::Component* { return o.AddComponent<UI::UIManager>(); };
    manager.find = [](Engine::Object& o) -> Engine::Component* { return o.GetComponent<UI::UIManager>(); };
    manager.read = [](Engine::Component& c, TemplateProps& p) {
        // The cast holds because create and find above deal in no other type than UIManager.
        auto* m = static_cast<UI::UIManager*>(&c);
        p.ComponentRef<Engine::CanvasGroup>("blockerCg", [m](Engine::CanvasGroup* g) { m->blockerCg = g; });
        p.ObjectRef("defaultRoot", [m](Engine::Object* o) { m->defaultRoot = o; });
    };
    ComponentRegistry::Add(std::move(manager));

    ComponentRegistry::Register<UI::SubUIPanelsCtrl>([](UI::SubUIPanelsCtrl& ctrl, TemplateProps& p) {
        const TemplateProps::Json* list = p.Raw("subPanelPrfabs");
        // An absent key is allowed and adds nothing, while a value that is not an array is
        // reported.
        if (list == nullptr) return;
        if (!list->is_array()) {
            p.Error("subPanelPrfabs", "expected a list of template locations");
            return;
        }
        for (const auto& item : *list) {
            // A missing template keeps its number (null), so later numbers still mean what they say.
            std::shared_ptr<Engine::Template> t;
            // An entry that is not a string skips the load and ends in the same error as an
            // unknown location. If the second of three entries is the number 5, slot 1 is null and
            // the third keeps number 2.
            if (item.is_string())
                t = Engine::AssetUtils::LoadAsset<Engine::Template>(item.get<std::string>());
            if (t == nullptr) p.Error("subPanelPrfabs", "unknown template " + item.dump());
            ctrl.subPanelPrfabs.push_back(std::move(t));
        }
    });
    ComponentRegistry::Register<UIComponents::SimpleProgressBar>([](UIComponents::SimpleProgressBar& bar,
                                                                    TemplateProps& p) {
        // Stores the address of the object's Rect, not the object, so a null object has to be
        // caught before Rect is called.
        p.ObjectRef("bar", [b = &bar](Engine::Object* o) { b->bar = o != nullptr ? &o->Rect() : nullptr; });
    });
    ComponentRegistry::Register<UIComponents::SpriteProgressBar>(
        [](UIComponents::SpriteProgressBar& bar, TemplateProps& p) {
            p.ObjectRef("bar", [b = &bar](Engine::Object* o) { b->bar = o; });
        });
    ComponentRegistry::Register<UIComponents::ImageFitSplashImage>();
    ComponentRegistry::Register<GlobalUpdater>();
    ComponentRegistry::Register<SimpleMono>();
}

}  // namespace Quillon::Common
