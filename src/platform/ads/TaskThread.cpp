/*
 * Runs posted tasks one at a time, in order, on a single named thread. The queue and both flags
 * are shared under one mutex; wake_ signals work or stopping, idle_ signals that nothing is left.
 */
#include "platform/ads/TaskThread.h"

#include <pthread.h>

#include <cassert>

#include "platform/device/Log.h"

namespace Platform::Ads {

TaskThread::TaskThread(std::string name) : name_(std::move(name)) {
    // Started in the constructor body, when every member that Run uses already exists.
    thread_ = std::thread([this] { Run(); });
}

TaskThread::~TaskThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool TaskThread::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        // Refused once stopping; tasks queued earlier still run before the destructor's join
        // returns.
        if (stopping_) return false;
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
    return true;
}

bool TaskThread::IsCurrent() const {
    return std::this_thread::get_id() == thread_.get_id();
}

void TaskThread::Drain() {
    // A task waiting here would wait for itself, as running_ stays true until it returns.
    assert(!IsCurrent());
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !running_; });
}

void TaskThread::Run() {
    // Thread names are limited to 15 characters; they make TSan and gdb reports readable.
    pthread_setname_np(pthread_self(), name_.substr(0, 15).c_str());
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping, and everything ran
        auto task = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        // Released while the task runs, so that it can call Post itself without a deadlock.
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(name_ + ": task failed: " + e.what());
        } catch (...) {
            Log::Error(name_ + ": task failed");
        }
        lock.lock();
        running_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace Platform::Ads
