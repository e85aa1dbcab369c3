#pragma once
// TweenSystem: binds the tween library to a scene's frame loop. The scene makes it on first use (the
// first tween created while the scene is current) and it advances that scene's tweens in the Tweens
// phase, between the routines and the late updates, with the frame's game and real times. When the
// scene goes, its tweens go with it, quietly: no callback runs into a scene that no longer exists.
#include "engine/core/SceneExtension.h"

namespace Engine {

class Scene;

class TweenSystem : public SceneExtension {
  public:
    explicit TweenSystem(Scene& scene);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Makes sure the current scene (if any) advances tweens; called by the library on every create.
    static void EnsureForCurrentScene();

  private:
    Scene& scene;
    int systemId = -1;
};

}  // namespace Engine
