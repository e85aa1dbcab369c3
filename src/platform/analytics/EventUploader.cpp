/*
 * Delivers the event log from a thread of its own, one JSON array per batch. Run decides when a
 * round starts, and UploadNow sends from delivered_ until nothing is left or a batch fails. The
 * offset moves only after a 2xx answer, so a batch whose answer was lost is sent again. Separate
 * mutexes for the wake flags and the round keep Poke from waiting on the network.
 */
#include "platform/analytics/EventUploader.h"

#include <fstream>

#include "platform/device/Http.h"
#include "platform/device/Log.h"

namespace Platform::Analytics {

bool EventUploader::ValidUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

EventUploader::EventUploader(EventFile& file, UploadSettings settings)
    : file_(file), settings_(std::move(settings)) {
    offsetPath_ = file_.Path().parent_path() / "upload.offset";
    delivered_ = LoadOffset();
    // A log shorter than the stored offset was replaced by hand: start from its beginning.
    if (delivered_ > file_.Size()) delivered_ = 0;
    // Started last, because Run uses the offset and the other members at once.
    thread_ = std::thread([this] { Run(); });
}

EventUploader::~EventUploader() {
    {
        std::lock_guard lock(wakeMutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void EventUploader::Poke() {
    {
        std::lock_guard lock(wakeMutex_);
        poked_ = true;
    }
    wake_.notify_all();
}

uint64_t EventUploader::LoadOffset() const {
    std::ifstream in(offsetPath_);
    uint64_t offset = 0;
    // A missing file or one without a number gives 0, so the log is sent from its beginning.
    if (in >> offset) return offset;
    return 0;
}

void EventUploader::StoreOffset(uint64_t offset) {
    // The new offset replaces the old file by a rename, so an interruption while writing leaves
    // the previous offset readable.
    const auto temp = offsetPath_.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << offset << '\n';
        if (!out) return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, offsetPath_, ec);
}

bool EventUploader::SendBatch(const std::string& body, long& status) {
    const Http::PostResult result = Http::PostJson(settings_.url, settings_.apiKey, body);
    status = result.status;
    if (!result.answered) {
        // The message names the failure, never the request (which carries the key).
        Log::Warning("analytics upload: " + result.error);
        return false;
    }
    if (status < 200 || status >= 300) {
        Log::Warning("analytics upload: collector answered " + std::to_string(status));
        return false;
    }
    return true;
}

bool EventUploader::UploadNow() {
    std::lock_guard round(roundMutex_);
    for (;;) {
        uint64_t next = 0;
        const auto lines = file_.ReadFrom(delivered_, settings_.batchSize, next);
        // An offset that did not move is taken as the end of the log.
        if (next == delivered_) return true;
        // The lines are JSON already and are joined as they stand: {"a":1} and {"b":2} become
        // [{"a":1},{"b":2}].
        std::string body = "[";
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i) body += ',';
            body += lines[i];
        }
        body += "]";
        long status = 0;
        if (!SendBatch(body, status)) {
            ++failures_;
            return false;
        }
        failures_ = 0;
        delivered_ = next;
        StoreOffset(next);
    }
}

void EventUploader::Run() {
    double backoff = 0;
    for (;;) {
        {
            std::unique_lock lock(wakeMutex_);
            const double wait = backoff > 0 ? backoff : settings_.interval;
            // During a back-off a poke does not end the wait, so new events cannot hurry the
            // retries; stopping still does.
            wake_.wait_for(lock, std::chrono::duration<double>(wait),
                           [this, &backoff] { return stopping_ || (poked_ && backoff == 0); });
            if (stopping_) return;
            // Cleared before the round, so a poke that arrives during it starts another.
            poked_ = false;
        }
        if (UploadNow()) {
            backoff = 0;
        } else {
            // With the default settings the waits run 2, 4, 8 and so on to 256, then stay at 300
            // seconds.
            backoff = backoff == 0 ? settings_.backoffStart : std::min(backoff * 2, settings_.backoffMax);
        }
    }
}

}  // namespace Platform::Analytics
