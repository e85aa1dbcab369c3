#pragma once
// SimpleSceneLoader: loads a scene (a template in the asset package) with a smoothed progress value
// for a loading bar. The file is read and parsed on a worker thread; the main thread then replaces the
// scene's content and builds the new scene. Loading() reports a progress that eases towards the real
// one, ends with exactly 1 and then runs onCompleted. Keep the loader alive, and run Loading() on an
// object that survives scene changes, until it completes.
#include <atomic>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/core/Routine.h"

namespace Engine {
class Object;
}

namespace Quillon::LoadScene {

class SimpleSceneLoader {
  public:
    // Starts reading the scene at once; sceneName is its location ("Scenes_Main", or "Main" for it).
    SimpleSceneLoader(std::string sceneName, std::function<void(float)> onUpdate,
                      std::function<void()> onCompleted);
    ~SimpleSceneLoader();
    SimpleSceneLoader(const SimpleSceneLoader&) = delete;
    SimpleSceneLoader& operator=(const SimpleSceneLoader&) = delete;

    // The per-frame routine: progress to onUpdate, then 1, then onCompleted. A scene that cannot be
    // read is logged and the routine ends without completing (the current scene stays).
    Engine::Routine Loading();

    // The real progress: up to 0.9 while reading, 1 once the scene is built.
    float Progress() const;
    bool IsDone() const { return built; }
    bool Failed() const;
    // The new scene's root object once built.
    Engine::Object* SceneRoot() const { return root; }

    float fakeProgress = 0.0f;

  private:
    struct Handler {
        std::string location;
        std::atomic<float> progress{0.0f};
        std::atomic<bool> finished{false};
        bool ok = false;  // written before finished
        nlohmann::ordered_json content;
    };
    // Moves the load on from the main thread (scene change, then build on the next frame).
    void Poll();

    std::shared_ptr<Handler> handler;
    std::thread worker;
    std::function<void(float)> onUpdate;
    std::function<void()> onCompleted;
    bool changeAsked = false;
    bool built = false;
    Engine::Object* root = nullptr;
};

}  // namespace Quillon::LoadScene
