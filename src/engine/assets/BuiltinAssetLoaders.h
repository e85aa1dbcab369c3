#pragma once
// BuiltinAssetLoaders: the loaders of the engine's own asset types (texts, raw bytes, JSON, colour
// tables, pictures, asset lists, templates), registered with AssetUtils before the first load.
namespace Engine {

void RegisterBuiltinAssetLoaders();

}  // namespace Engine
