#include "platform/device/StoreReview.h"

#include <atomic>
#include <set>

#include "platform/ads/TaskThread.h"
#include "platform/device/Log.h"
#include "platform/device/WebPage.h"

namespace Platform {
namespace {

std::mutex g_mutex;
std::string g_storePage;
std::set<std::string> g_issued;
std::atomic<bool> g_available{true};
std::atomic<unsigned> g_nextToken{1};

// The operations' own thread. Made on first use, so it is gone before the state above: a launch
// still under way when the game quits runs to its end first, instead of meeting freed globals.
Ads::TaskThread& Worker() {
    static Ads::TaskThread worker("store-review");
    return worker;
}

}  // namespace

const char* ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        default:
            return "InternalError";
    }
}

void StoreReview::SetStorePage(const std::string& url) {
    std::lock_guard lock(g_mutex);
    g_storePage = url;
}

void StoreReview::SetAvailable(bool available) {
    g_available = available;
}

std::shared_ptr<StoreReview::RequestOperation> StoreReview::RequestReviewFlow() {
    auto op = std::make_shared<RequestOperation>();
    const bool posted = Worker().Post([op] {
        if (!g_available) {
            op->Finish(ReviewErrorCode::ServiceUnavailable, std::nullopt);
            return;
        }
        ReviewInfo info{"review-" + std::to_string(g_nextToken++)};
        {
            std::lock_guard lock(g_mutex);
            g_issued.insert(info.token);
        }
        op->Finish(ReviewErrorCode::NoError, info);
    });
    if (!posted) op->Finish(ReviewErrorCode::InternalError, std::nullopt);
    return op;
}

std::shared_ptr<StoreReview::LaunchOperation> StoreReview::LaunchReviewFlow(const ReviewInfo& info) {
    auto op = std::make_shared<LaunchOperation>();
    const bool posted = Worker().Post([op, token = info.token] {
        std::string page;
        {
            std::lock_guard lock(g_mutex);
            if (g_issued.erase(token) == 0) {
                op->Finish(ReviewErrorCode::InvalidRequest, std::nullopt);
                return;
            }
            page = g_storePage;
        }
        // A desktop has no review sheet: the store page is where a review is written.
        if (page.empty() || !WebPage::Open(page, OutsideApps::Action::StorePage)) {
            op->Finish(ReviewErrorCode::InternalError, std::nullopt);
            return;
        }
        op->Finish(ReviewErrorCode::NoError, true);
    });
    if (!posted) op->Finish(ReviewErrorCode::InternalError, std::nullopt);
    return op;
}

}  // namespace Platform
