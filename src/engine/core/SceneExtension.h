#pragma once
// SceneExtension: a per-scene subsystem (the input router, the layout rebuilder) that the scene owns
// and creates on first use through Scene::Extension<T>(); a subsystem hooks itself into the frame in
// its constructor with Scene::AddSystem, so the core need not know it.
namespace Engine {

class Scene;

class SceneExtension {
  public:
    virtual ~SceneExtension() = default;
};

}  // namespace Engine
