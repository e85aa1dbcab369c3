#pragma once
// GoogleReview: the rating feature's stand-alone review component, for a screen that wants the
// store's review sheet without the prompt: PreRequireReview prepares the flow ahead, OpenReview
// launches it and says how it ended. The store's operations end on their own thread; they are
// watched once a frame, so the answers come on the main thread. A process-wide singleton.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Singleton.h"
#include "platform/device/StoreReview.h"

namespace Tarnwick::UI::UIComponents {

class GoogleReview : public Quillon::Common::Singleton<GoogleReview> {
  public:
    // Asks the store for a review flow; its info is kept for OpenReview ("requestFlowOperation:{code}"
    // in the log when the store says no).
    void PreRequireReview();
    // Launches the prepared flow: onFinish when it ran ("open review over !"), onFail when it failed
    // ("launchFlowError:{name}") or nothing was prepared (at once). The preparation is used up either
    // way; a preparation still under way is dropped.
    void OpenReview(std::function<void()> onFinish, std::function<void()> onFail);

    bool HasReviewInfo() const { return reviewInfo.has_value(); }
    // A preparation or a launch is under way.
    bool Busy() const { return watchId_ != 0; }

  private:
    friend class Quillon::Common::Singleton<GoogleReview>;
    GoogleReview() = default;

    void Watch(std::function<bool()> step);
    void StopWatching();
    void Clear();

    std::optional<Platform::ReviewInfo> reviewInfo;
    // The review service handle: there from PreRequireReview until the end of OpenReview.
    bool reviewManager = false;
    std::shared_ptr<Platform::StoreReview::RequestOperation> request_;
    int watchId_ = 0;
};

}  // namespace Tarnwick::UI::UIComponents
