#pragma once
// EventUploader: sends the analytics log to the HTTP collector in batches, on its own thread, so the
// frame never waits on the network. What was delivered is remembered as a byte offset beside the log
// (analytics/upload.offset); a failed batch stays on disk and is retried with a growing back-off.
// The API key travels in a request header and is never logged.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/analytics/EventFile.h"

namespace Platform::Analytics {

struct UploadSettings {
    std::string url;  // http:// or https:// only
    std::string apiKey;
    size_t batchSize = 50;
    double interval = 30.0;     // seconds between rounds when nothing presses
    double backoffStart = 2.0;  // first wait after a failure, doubled up to backoffMax
    double backoffMax = 300.0;
};

class EventUploader {
  public:
    EventUploader(EventFile& file, UploadSettings settings);
    ~EventUploader();  // stops the thread; what is unsent stays on disk

    // Wakes the thread for a round now (after an event, or at shutdown).
    void Poke();
    // One delivery round on the calling thread: sends batches until the log is delivered or a batch
    // fails. True when everything is delivered.
    bool UploadNow();
    uint64_t DeliveredOffset() const { return delivered_.load(); }
    int Failures() const { return failures_.load(); }
    // Whether the settings name a collector we may send to.
    static bool ValidUrl(const std::string& url);

  private:
    void Run();
    bool SendBatch(const std::string& body, long& status);
    void StoreOffset(uint64_t offset);
    uint64_t LoadOffset() const;

    EventFile& file_;
    UploadSettings settings_;
    std::filesystem::path offsetPath_;
    std::atomic<uint64_t> delivered_{0};
    std::atomic<int> failures_{0};
    std::mutex roundMutex_;  // one round at a time (thread or UploadNow)
    std::mutex wakeMutex_;
    std::condition_variable wake_;
    bool poked_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Platform::Analytics
