/*
 * Turns the store's two asynchronous operations, asking for a review flow and launching it, into
 * steps polled through GlobalUpdater. Both go through Watch, which keeps one poll at a time, so
 * starting either ends the other's. The info stored by the first step is what the second needs.
 */
#include "meta/review/GoogleReview.h"

#include "engine/core/Log.h"
#include "settings/ui/AppLinks.h"
#include "ui/common/GlobalUpdater.h"

namespace Tarnwick::UI::UIComponents {

void GoogleReview::PreRequireReview() {
    StopWatching();
    reviewManager = true;
    reviewInfo.reset();
    request_ = Platform::StoreReview::RequestReviewFlow();
    // The step holds its own pointer to the operation, so the result can still be read after
    // request_ is reset.
    Watch([this, op = request_] {
        if (!op->IsDone()) return false;
        request_.reset();
        // Success without a result counts as a failure too: reviewInfo stays empty and a later
        // OpenReview calls onFail.
        if (op->Error() == Platform::ReviewErrorCode::NoError && op->Result())
            reviewInfo = op->Result();
        else
            Engine::Log::Info("requestFlowOperation:{}", static_cast<int>(op->Error()));
        return true;
    });
}

void GoogleReview::OpenReview(std::function<void()> onFinish, std::function<void()> onFail) {
    // A preparation still under way is not waited for.
    StopWatching();
    request_.reset();
    if (!reviewManager || !reviewInfo) {
        Clear();
        if (onFail) onFail();
        return;
    }
    Platform::StoreReview::SetStorePage(Utility::AppLinks::StorePage());
    auto launch = Platform::StoreReview::LaunchReviewFlow(*reviewInfo);
    // Given up at launch, whatever the outcome: each launch needs a new preparation.
    reviewInfo.reset();
    Watch([this, launch, onFinish = std::move(onFinish), onFail = std::move(onFail)] {
        if (!launch->IsDone()) return false;
        // Cleared before the callbacks, so a preparation started by one of them is not wiped.
        Clear();
        if (launch->Error() != Platform::ReviewErrorCode::NoError) {
            Engine::Log::Info("launchFlowError:{}", Platform::ReviewErrorName(launch->Error()));
            if (onFail) onFail();
        } else {
            Engine::Log::Info("open review over !");
            if (onFinish) onFinish();
        }
        return true;
    });
}

void GoogleReview::Watch(std::function<bool()> step) {
    StopWatching();
    // The step may start the next operation itself (a callback calling PreRequireReview): the id it
    // leaves behind is that one's, and must not be dropped.
    watchId_ = Quillon::Common::GlobalUpdater::Register([this, step = std::move(step)] {
        const int id = watchId_;
        if (!step()) return;
        if (watchId_ == id) StopWatching();
    });
}

void GoogleReview::StopWatching() {
    // An id of 0 means that nothing is watched, which is also what Busy reads.
    if (watchId_ != 0) Quillon::Common::GlobalUpdater::Unregister(watchId_);
    watchId_ = 0;
}

void GoogleReview::Clear() {
    reviewInfo.reset();
    reviewManager = false;
}

}  // namespace Tarnwick::UI::UIComponents
