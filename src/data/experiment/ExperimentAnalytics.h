#pragma once
// ExperimentAnalytics: where the experiments hand their events to the analytics front. The front is
// wired in at start-up (ExperimentUtils::SetAnalytics); until then, or for a hook left empty, the
// event is dropped, so the experiments never depend on the front being there. Tests install their
// own hooks to see exactly what would be sent.
#include <functional>
#include <string>

namespace Tarnwick::Experiment {

struct ExperimentAnalytics {
    // "experiment-1" with one parameter named after the content, valued with the group.
    std::function<void(const std::string& content, const std::string& group)> onExpStart;
    std::function<void(const std::string& content, const std::string& group, bool win)> onLevelEnd;
    std::function<void(const std::string& content, const std::string& group, const std::string& where)>
        onInterShow;
    std::function<void(const std::string& content, const std::string& group, const std::string& where)>
        onRewardShow;
};

}  // namespace Tarnwick::Experiment
