#pragma once
// GlobalUpdater: a per-frame hook for code that is not a component. Registered actions run every
// frame, in registration order, from the one updater object, which lives across scene changes.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillon::Common {

class GlobalUpdater : public Engine::Component {
    ENGINE_COMPONENT(GlobalUpdater)

  public:
    GlobalUpdater() = default;
    // A copy (a template instantiated twice) starts with no actions of its own.
    GlobalUpdater(const GlobalUpdater& other) : Engine::Component(other) {}

    // Adds an action; returns the id that Unregister takes (C++ functions cannot be compared, so the
    // id stands for "the same action object").
    static int Register(std::function<void()> action);
    // Removes the action registered under id; unknown ids are ignored.
    static void Unregister(int id);
    // The updater of the current scene: the first one in it, else a new "GlobalUpdater" object kept
    // across scene changes.
    static GlobalUpdater& Instance();
    // The current scene's updater in use, or null before the first Register there.
    static GlobalUpdater* Current();

  protected:
    void Update() override;

  private:
    struct Entry {
        int id;
        std::function<void()> action;
    };
    std::vector<Entry> mOnUpdate;
    static inline Engine::Ref<GlobalUpdater> instance;
    static inline int nextId = 0;
};

}  // namespace Quillon::Common
