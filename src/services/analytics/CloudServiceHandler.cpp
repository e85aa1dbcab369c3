/*
 * Starts the service's dependency check from the constructor and files the answer in a heap-held
 * state that the callback shares with the handler. The accessors read that state under its mutex,
 * so they may be called from other threads while the check is still running.
 */
#include "services/analytics/CloudServiceHandler.h"

#include <string>

#include "platform/device/Log.h"

namespace Tarnwick::Manager {

using Platform::Analytics::CrashService;
using Platform::Analytics::DependencyStatus;

CloudServiceHandler::CloudServiceHandler() : CloudServiceHandler(CrashService::Instance()) {}

CloudServiceHandler::CloudServiceHandler(CrashService& service) : state_(std::make_shared<State>()) {
    // The lambda owns a share of the state but only a reference to the service, so the service
    // must outlive the check.
    service.CheckAndFixDependenciesAsync([state = state_, &service](DependencyStatus status) {
        std::optional<App> app;
        if (status == DependencyStatus::Available) {
            app = service.DefaultInstance();
        } else {
            Platform::Log::Error(std::string("Could not resolve all crash service dependencies: ") +
                                 Platform::Analytics::DependencyStatusName(status));
        }
        {
            // Both fields change under one lock, so a reader that sees checked also sees the final
            // app.
            std::lock_guard lock(state->mutex);
            state->app = std::move(app);
            state->checked = true;
        }
        state->checkedCv.notify_all();
    });
}

std::optional<CloudServiceHandler::App> CloudServiceHandler::app() const {
    std::lock_guard lock(state_->mutex);
    return state_->app;
}

bool CloudServiceHandler::Checked() const {
    std::lock_guard lock(state_->mutex);
    return state_->checked;
}

bool CloudServiceHandler::WaitChecked(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    // The predicate covers an answer that came before the wait began as well as spurious wake-ups.
    return state_->checkedCv.wait_for(lock, timeout, [&] { return state_->checked; });
}

}  // namespace Tarnwick::Manager
