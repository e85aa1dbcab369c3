#pragma once
// ManualResetEvent: a gate that stays open once set until it is reset; the ad bridge's blocking calls
// wait on one until the SDK's user-interface thread has stored their answer.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Platform::Ads {

class ManualResetEvent {
  public:
    explicit ManualResetEvent(bool initiallySet = false) : set_(initiallySet) {}

    void Set();
    void Reset();
    bool IsSet() const;
    // Blocks until set.
    void WaitOne();
    // Blocks until set or the time is up; true when set.
    bool WaitOne(std::chrono::milliseconds timeout);

  private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool set_;
};

}  // namespace Platform::Ads
