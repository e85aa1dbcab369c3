#pragma once
// AnalyticsService: the analytics events service. Every event (name, parameters in order) becomes one
// JSON line with a timestamp and the session id in analytics/events.jsonl of the data folder; when the
// configuration names a collector and switches uploading on, an EventUploader sends the lines in
// batches. Sending never fails towards the caller.
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/analytics/EventFile.h"
#include "platform/analytics/EventParams.h"
#include "platform/analytics/EventUploader.h"

namespace Platform::Analytics {

enum class LogLevel { Verbose, Debug, Info, Warning, Error };

class AnalyticsService {
  public:
    // folder: where events.jsonl lives; upload: the collector, or nothing to keep events local.
    explicit AnalyticsService(std::filesystem::path folder,
                              std::optional<UploadSettings> upload = std::nullopt);
    ~AnalyticsService();

    // The process's service over DataFolder/analytics, uploading as drovak.json's "analytics" says.
    static AnalyticsService& Instance();
    // Upload settings from the configuration (nothing when off or without a valid collector address).
    static std::optional<UploadSettings> UploadFromConfig();

    // Starts the service with crash reporting, its log level and the API key (kept for the collector,
    // never written anywhere).
    void Start(bool crashReporting, LogLevel level, const std::string& apiKey);
    bool Started() const { return started_.load(); }

    void LogEvent(const std::string& name, const EventParams& params);
    void LogEvent(const std::string& name);
    // A line of another kind in the same log ("attribution", "crash").
    void Record(const std::string& kind, const std::string& name, const EventParams& params);

    const std::string& SessionId() const { return session_; }
    EventFile& File() { return file_; }
    EventUploader* Uploader() { return uploader_.get(); }

  private:
    EventFile file_;
    std::optional<UploadSettings> uploadSettings_;
    std::unique_ptr<EventUploader> uploader_;
    std::string session_;
    std::atomic<bool> started_{false};
    std::atomic<uint64_t> seq_{0};
    std::mutex startMutex_;
    bool crashReporting_ = false;
    LogLevel level_ = LogLevel::Info;
};

}  // namespace Platform::Analytics
