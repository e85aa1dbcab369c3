/*
 * Registers the template readers for the settings components: the one for LocalizedText is built
 * here, the ones for the settings UI are left to their own class.
 */
#include "settings/SettingsComponentReaders.h"

#include <nlohmann/json.hpp>

#include "engine/template/ComponentRegistry.h"
#include "settings/localization/LocalizedText.h"
#include "settings/ui/SettingsUIComponentReaders.h"

namespace Tarnwick {

void SettingsComponentReaders::Register() {
    using Engine::TemplateProps;
    Engine::ComponentRegistry::Register<LocalizedText>([](LocalizedText& t, TemplateProps& p) {
        t.key = p.String("key", t.key);
        if (const TemplateProps::Json* args = p.Raw("args")) {
            if (!args->is_array()) {
                p.Error("args", "expected a list of texts");
            } else {
                // A given list replaces the component's arguments; without "args" they stay as
                // they were.
                t.args.clear();
                for (const auto& arg : *args) {
                    if (arg.is_string())
                        t.args.push_back(arg.get<std::string>());
                    else if (arg.is_number())
                        t.args.push_back(arg.dump());
                    else
                        p.Error("args", "expected texts or numbers, not " + arg.dump());
                }
            }
        }
        p.ComponentRef<Engine::Text>("text", [c = &t](Engine::Text* text) { c->text = text; });
    });
    SettingsUIComponentReaders::Register();
}

}  // namespace Tarnwick
