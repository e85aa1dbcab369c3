#include "ui/common/GlobalUpdater.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace Quillon::Common {

GlobalUpdater* GlobalUpdater::Current() {
    GlobalUpdater* live = instance.Get();
    // An updater of a scene that is no longer the current one does not tick this one's frames.
    if (live != nullptr && &live->GetScene() != Engine::Scene::Current()) return nullptr;
    return live;
}

GlobalUpdater& GlobalUpdater::Instance() {
    if (GlobalUpdater* live = Current()) return *live;
    if (Engine::Scene* scene = Engine::Scene::Current()) {
        for (Engine::Object* root : scene->Roots()) {
            if (root->IsDestroying()) continue;
            if (GlobalUpdater* found = root->GetComponentInChildren<GlobalUpdater>(true)) {
                instance = Engine::Ref<GlobalUpdater>(found);
                return *found;
            }
        }
    }
    Engine::Object* object = Engine::Object::Create("GlobalUpdater");
    object->DontDestroyOnLoad();
    GlobalUpdater* made = object->AddComponent<GlobalUpdater>();
    instance = Engine::Ref<GlobalUpdater>(made);
    return *made;
}

int GlobalUpdater::Register(std::function<void()> action) {
    GlobalUpdater& updater = Instance();
    const int id = ++nextId;
    updater.mOnUpdate.push_back({id, std::move(action)});
    return id;
}

void GlobalUpdater::Unregister(int id) {
    if (GlobalUpdater* updater = Current()) {
        std::erase_if(updater->mOnUpdate, [id](const Entry& e) { return e.id == id; });
    }
}

void GlobalUpdater::Update() {
    // By index over the count at the start: actions may register or unregister others as they run.
    const std::size_t count = mOnUpdate.size();
    for (std::size_t i = 0; i < count && i < mOnUpdate.size(); ++i) {
        const std::function<void()> action = mOnUpdate[i].action;
        if (action) action();
    }
}

}  // namespace Quillon::Common
