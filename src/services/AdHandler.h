#pragma once
// AdHandler: runs actions on the main thread for a native advert: the SDK's threads queue them, and
// the handler runs them in its next update.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"

namespace Nimbrel {

class AdHandler : public Engine::Component {
    ENGINE_COMPONENT(AdHandler)
  public:
    AdHandler() = default;
    AdHandler(const AdHandler&) : Engine::Component() {}

    // Any thread.
    void ExecuteOnMainThread(std::function<void()> action);
    void RemoveFromParent();

  protected:
    void Update() override;

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace Nimbrel
