#pragma once
// BuiltinScriptCommands: the engine's own scenario commands: wait, print, key, tap, dump, screenshot,
// quit. Registered with ScriptCommands before its first use.
namespace Engine {

void RegisterBuiltinScriptCommands();
// The commands that look into the scene (tap by object path, dump); in SceneScriptCommands.cpp.
void RegisterSceneScriptCommands();

}  // namespace Engine
