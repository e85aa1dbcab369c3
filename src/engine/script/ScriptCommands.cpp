/*
 * Keeps the script commands in one name-to-command map that fills itself with the built-in ones on
 * first use, and resolves path arguments against the script's folder.
 */
#include "engine/script/ScriptCommands.h"

#include <filesystem>

#include "engine/script/BuiltinScriptCommands.h"

namespace Engine {

std::string ScriptContext::ResolvePath(const std::string& path) const {
    const std::filesystem::path p(path);
    if (p.is_absolute() || scriptFolder.empty()) return path;
    return (std::filesystem::path(scriptFolder) / p).string();
}

std::map<std::string, ScriptCommand>& ScriptCommands::Table() {
    static std::map<std::string, ScriptCommand> table;
    static bool builtins = false;
    if (!builtins) {
        // Set before the call: a Register made during it comes back into Table() and must get the
        // map, not start the registration again.
        builtins = true;
        RegisterBuiltinScriptCommands();
    }
    return table;
}

void ScriptCommands::Register(const std::string& name, ScriptCommand command) {
    Table()[name] = std::move(command);
}

const ScriptCommand* ScriptCommands::Find(const std::string& name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptCommands::Names() {
    std::vector<std::string> names;
    for (const auto& [name, command] : Table()) names.push_back(name);
    return names;
}

}  // namespace Engine
