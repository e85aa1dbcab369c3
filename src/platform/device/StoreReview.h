#pragma once
// StoreReview: the store's in-app review flow as two asynchronous operations: request a flow (ends with
// review info or an error code) and launch it with that info (ends with success or an error code). On
// a desktop the launch opens the app's store page in the browser. Operations finish on a worker
// thread; the game polls IsDone from a routine.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Platform {

enum class ReviewErrorCode { NoError = 0, ServiceUnavailable = 1, InvalidRequest = 2, InternalError = 3 };
const char* ReviewErrorName(ReviewErrorCode code);

struct ReviewInfo {
    std::string token;
};

template <class T>
class ReviewOperation {
  public:
    bool IsDone() const {
        std::lock_guard lock(mutex_);
        return done_;
    }
    ReviewErrorCode Error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    std::optional<T> Result() const {
        std::lock_guard lock(mutex_);
        return result_;
    }
    // Blocks until done (tests and tools; the game polls).
    void Wait() const {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] { return done_; });
    }
    void Finish(ReviewErrorCode error, std::optional<T> result) {
        {
            std::lock_guard lock(mutex_);
            error_ = error;
            result_ = std::move(result);
            done_ = true;
        }
        cv_.notify_all();
    }

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    std::optional<T> result_;
};

class StoreReview {
  public:
    using RequestOperation = ReviewOperation<ReviewInfo>;
    using LaunchOperation = ReviewOperation<bool>;

    // The page the launch opens (the store's app-details address of this app).
    static void SetStorePage(const std::string& url);
    // Tests: make the review service unavailable (requests then end with ServiceUnavailable).
    static void SetAvailable(bool available);

    static std::shared_ptr<RequestOperation> RequestReviewFlow();
    // Info is good for one launch; a used or foreign one ends with InvalidRequest.
    static std::shared_ptr<LaunchOperation> LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace Platform
