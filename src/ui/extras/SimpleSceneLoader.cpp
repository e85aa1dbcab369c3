#include "ui/extras/SimpleSceneLoader.h"

#include <algorithm>

#include "config/OutsideJson.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/template/Template.h"

namespace Quillon::LoadScene {

namespace {

std::string ResolveLocation(const std::string& name) {
    if (Engine::AssetUtils::Exists(name)) return name;
    if (Engine::AssetUtils::Exists("Scenes_" + name)) return "Scenes_" + name;
    return name;
}

}  // namespace

SimpleSceneLoader::SimpleSceneLoader(std::string sceneName, std::function<void(float)> update,
                                     std::function<void()> completed)
    : handler(std::make_shared<Handler>()), onUpdate(std::move(update)), onCompleted(std::move(completed)) {
    handler->location = ResolveLocation(sceneName);
    const Engine::AssetPackage* package = Engine::AssetUtils::DefaultPackage();
    const Engine::AssetEntry* entry =
        package != nullptr ? package->Manifest().Find(handler->location) : nullptr;
    std::string file = entry != nullptr ? entry->file : std::string();
    if (file.empty()) {
        Engine::Log::Error("SimpleSceneLoader: no scene \"{}\" in the asset package", sceneName);
        handler->finished = true;
        return;
    }
    // Reading and parsing are the slow part and touch nothing of the scene: they go to a worker.
    worker = std::thread([h = handler, package, file] {
        std::optional<std::vector<std::uint8_t>> bytes = package->ReadFile(file);
        h->progress = 0.45f;
        if (bytes) {
            auto parsed = Drovak::OutsideJson::Parse<nlohmann::ordered_json>(bytes->begin(), bytes->end());
            if (!parsed.is_discarded() && parsed.is_object()) {
                h->content = std::move(parsed);
                h->ok = true;
            }
        }
        h->progress = 0.9f;
        h->finished = true;
    });
}

SimpleSceneLoader::~SimpleSceneLoader() {
    if (worker.joinable()) worker.join();
}

bool SimpleSceneLoader::Failed() const {
    return handler->finished && !handler->ok;
}

float SimpleSceneLoader::Progress() const {
    return built ? 1.0f : handler->progress.load();
}

void SimpleSceneLoader::Poll() {
    if (built || !handler->finished || !handler->ok) return;
    if (worker.joinable()) worker.join();
    Engine::Scene* scene = Engine::Scene::Current();
    if (scene == nullptr) return;
    if (!changeAsked) {
        // The old content goes at the end of this frame; the new scene is built on the next one.
        scene->ChangeScene();
        changeAsked = true;
        return;
    }
    // Asked before any frame ran (the routine's first step), the change has not happened yet: building
    // now would put the new scene among the objects it sweeps away.
    if (scene->ChangePending()) return;
    const Engine::Template scenery(handler->location, std::move(handler->content));
    root = scenery.Instantiate(nullptr);
    built = true;
}

Engine::Routine SimpleSceneLoader::Loading() {
    fakeProgress = 0.0f;
    while (fakeProgress < 0.998f || !built) {
        Poll();
        if (Failed()) {
            Engine::Log::Error("SimpleSceneLoader: the scene \"{}\" could not be read", handler->location);
            co_return;
        }
        const float t = std::clamp(Engine::Time::DeltaTime() * 10.0f, 0.0f, 1.0f);
        fakeProgress += (Progress() - fakeProgress) * t;
        if (onUpdate) onUpdate(fakeProgress);
        co_await Engine::NextFrame();
    }
    if (onUpdate) onUpdate(1.0f);
    if (onCompleted) onCompleted();
}

}  // namespace Quillon::LoadScene
