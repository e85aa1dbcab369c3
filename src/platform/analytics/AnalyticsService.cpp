/*
 * Turns an event into one JSON line, appends it to events.jsonl and then wakes the uploader, if
 * there is one. Start creates the uploader, since the API key arrives only there; events recorded
 * earlier are still written to the file. The session id is fixed per object, and seq counts its
 * lines from 0.
 */
#include "platform/analytics/AnalyticsService.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>

#include "config/BuildConfig.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"

namespace Platform::Analytics {
namespace {

std::string NewSessionId() {
    std::random_device rd;
    // Two 32-bit draws are joined into one 64-bit seed. The result prints as 16 hex digits, which
    // with the terminator fill the 17 bytes.
    std::mt19937_64 gen((uint64_t(rd()) << 32) ^ rd());
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(gen()));
    return buf;
}

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[96];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, int(ms));
    return buf;
}

}  // namespace

AnalyticsService::AnalyticsService(std::filesystem::path folder, std::optional<UploadSettings> upload)
    : file_(folder / "events.jsonl"), uploadSettings_(std::move(upload)), session_(NewSessionId()) {}

AnalyticsService::~AnalyticsService() {
    if (uploader_) uploader_->Poke();
}

AnalyticsService& AnalyticsService::Instance() {
    // The folder and the configuration are read once, on the first call, so a later
    // DataFolder::Set does not move this log.
    static AnalyticsService service(DataFolder::Get() / "analytics", UploadFromConfig());
    return service;
}

std::optional<UploadSettings> AnalyticsService::UploadFromConfig() {
    const auto& config = Drovak::BuildConfig::Get();
    auto a = config.find("analytics");
    if (a == config.end() || !a->is_object()) return std::nullopt;
    if (!a->value("uploadEnabled", false)) return std::nullopt;
    UploadSettings s;
    s.url = a->value("collectorUrl", std::string());
    if (!EventUploader::ValidUrl(s.url)) {
        Log::Warning("analytics: upload is on but the collector address is not http(s); events stay local");
        return std::nullopt;
    }
    s.batchSize = std::max<size_t>(1, a->value("uploadBatchSize", size_t(50)));
    // An interval of 0 would let the upload thread's wait end at once, round after round; anything
    // under one second becomes 1.0.
    s.interval = std::max(1.0, a->value("uploadInterval", 30.0));
    return s;
}

void AnalyticsService::Start(bool crashReporting, LogLevel level, const std::string& apiKey) {
    std::lock_guard lock(startMutex_);
    crashReporting_ = crashReporting;
    level_ = level;
    // A repeated Start updates the flags but keeps the first uploader and its key. The uploader
    // holds a reference to file_, which is declared before uploader_ and so outlives its thread.
    if (uploadSettings_ && !uploader_) {
        UploadSettings s = *uploadSettings_;
        s.apiKey = apiKey;
        uploader_ = std::make_unique<EventUploader>(file_, s);
    }
    started_ = true;
    Log::Info(std::string("analytics: session ") + session_ + (uploader_ ? ", uploading" : ", local only"));
}

void AnalyticsService::Record(const std::string& kind, const std::string& name, const EventParams& params) {
    nlohmann::ordered_json line;
    line["ts"] = UtcNow();
    line["session"] = session_;
    // The number is taken before the append, so lines recorded by several threads at once may land
    // in the file out of seq order.
    line["seq"] = seq_.fetch_add(1);
    line["kind"] = kind;
    line["name"] = name;
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    // A repeated key keeps its first place and takes the last value.
    for (const auto& [key, value] : params) p[key] = value;
    line["params"] = std::move(p);
    // Replacement keeps a bad byte in outside text from costing the whole event.
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (uploader_) uploader_->Poke();
}

void AnalyticsService::LogEvent(const std::string& name, const EventParams& params) {
    Record("event", name, params);
}

void AnalyticsService::LogEvent(const std::string& name) {
    Record("event", name, {});
}

}  // namespace Platform::Analytics
