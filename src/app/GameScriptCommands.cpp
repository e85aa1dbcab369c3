#include "app/GameScriptCommands.h"

#include "engine/script/ScriptCommands.h"
#include "engine/script/ScriptHost.h"
#include "ui/forms/UIManager.h"

#include <string>

namespace Drovak {

namespace {

using Engine::ScriptContext;
using Engine::ScriptLine;
using Engine::ScriptStep;
using Tarnwick::UI::UIFormTypeEnum;
using Tarnwick::UI::UIRootEnum;

// "form NAME [popup|default] [safe|full|background]", the words in either order.
bool ParseFormArgs(const ScriptLine& line, UIFormTypeEnum& type, UIRootEnum& root, std::string& error) {
    type = UIFormTypeEnum::Default;
    root = UIRootEnum::SafeArea;
    if (line.args.empty() || line.args.size() > 3) {
        error = "a form name and optional popup|default and safe|full expected";
        return false;
    }
    for (std::size_t i = 1; i < line.args.size(); ++i) {
        const std::string& word = line.args[i];
        if (word == "popup") type = UIFormTypeEnum::PopUp;
        else if (word == "default" || word == "page") type = UIFormTypeEnum::Default;
        else if (word == "safe") root = UIRootEnum::SafeArea;
        else if (word == "full") root = UIRootEnum::FullScreenArea;
        else if (word == "background") root = UIRootEnum::Background;
        else {
            error = "'" + word + "' is not popup, default, safe or full";
            return false;
        }
    }
    return true;
}

void RegisterForm() {
    Engine::ScriptCommands::Register(
        "form", {"form NAME [popup|default] [safe|full]",
                 [](const ScriptLine& line) {
                     UIFormTypeEnum type;
                     UIRootEnum root;
                     std::string error;
                     return ParseFormArgs(line, type, root, error) ? std::string() : error;
                 },
                 [](ScriptContext& context) {
                     UIFormTypeEnum type;
                     UIRootEnum root;
                     std::string error;
                     ParseFormArgs(context.line, type, root, error);
                     const std::string& name = context.line.args[0];
                     if (!Tarnwick::Manager::UIManager::I().ShowUIForm(name, type, root))
                         return ScriptStep::Failure("form: '" + name + "' cannot be shown (no template UI_" + name +
                                                    " with that component)");
                     // The form wakes and lays out in the next frame; let the script see it then.
                     return ScriptStep::Frames(1);
                 }});
}

}  // namespace

void GameScriptCommands::Register() { RegisterForm(); }

}  // namespace Drovak
