#pragma once
// TaskThread: a named worker thread that runs posted tasks one at a time, in the order they were
// posted. The advertising SDK runs its "user-interface thread" and its listener-callback thread on it,
// so the bridge above meets real threads, as it would on a phone.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Platform::Ads {

class TaskThread {
  public:
    explicit TaskThread(std::string name);
    // Runs what is still queued, then joins.
    ~TaskThread();
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    // Queue a task; returns at once. Tasks posted after shutdown began are dropped (false).
    bool Post(std::function<void()> task);
    // True when called from this worker.
    bool IsCurrent() const;
    // Blocks until every task posted before the call has run (tests, shutdown). Never call from the worker.
    void Drain();
    const std::string& Name() const { return name_; }

  private:
    void Run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Platform::Ads
