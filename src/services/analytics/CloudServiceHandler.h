#pragma once
// CloudServiceHandler: starts the crash and analytics service. At construction it asks the service to
// check and fix its dependencies without waiting; the answer arrives on the service's worker thread,
// which only keeps the service's application object (when available) or logs the failed status. The
// rest of the game never reads it; the accessors serve start-up diagnostics and tests.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/Singleton.h"
#include "platform/analytics/CrashService.h"

namespace Tarnwick::Manager {

class CloudServiceHandler : public Quillon::Common::Singleton<CloudServiceHandler> {
  public:
    using App = Platform::Analytics::CrashService::App;

    // Over a given service (tests); the check starts at once.
    explicit CloudServiceHandler(Platform::Analytics::CrashService& service);

    // The application object, nothing before (or after a failed) check.
    std::optional<App> app() const;
    // True once the check has answered, whatever the answer.
    bool Checked() const;
    // Waits up to timeout for the answer; true when it came.
    bool WaitChecked(std::chrono::milliseconds timeout) const;

  private:
    friend class Quillon::Common::Singleton<CloudServiceHandler>;
    CloudServiceHandler();

    // Shared with the worker's continuation, so an answer arriving late never touches a gone handler.
    struct State {
        std::mutex mutex;
        std::condition_variable checkedCv;
        std::optional<App> app;
        bool checked = false;
    };

    std::shared_ptr<State> state_;
};

}  // namespace Tarnwick::Manager
