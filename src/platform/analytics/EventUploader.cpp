#include "platform/analytics/EventUploader.h"

#include <curl/curl.h>

#include <fstream>

#include "platform/device/Log.h"

namespace Platform::Analytics {
namespace {

size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool EventUploader::ValidUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

EventUploader::EventUploader(EventFile& file, UploadSettings settings)
    : file_(file), settings_(std::move(settings)) {
    offsetPath_ = file_.Path().parent_path() / "upload.offset";
    delivered_ = LoadOffset();
    // A log shorter than the stored offset was replaced by hand: start from its beginning.
    if (delivered_ > file_.Size()) delivered_ = 0;
    InitCurlOnce();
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
    if (in >> offset) return offset;
    return 0;
}

void EventUploader::StoreOffset(uint64_t offset) {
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
    status = 0;
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json");
    const std::string keyHeader = "X-Api-Key: " + settings_.apiKey;
    headers = curl_slist_append(headers, keyHeader.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, settings_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        // The message names the failure, never the request (which carries the key).
        Log::Warning(std::string("analytics upload: ") + curl_easy_strerror(code));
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
        if (next == delivered_) return true;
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
            wake_.wait_for(lock, std::chrono::duration<double>(wait),
                           [this, &backoff] { return stopping_ || (poked_ && backoff == 0); });
            if (stopping_) return;
            poked_ = false;
        }
        if (UploadNow()) {
            backoff = 0;
        } else {
            backoff = backoff == 0 ? settings_.backoffStart : std::min(backoff * 2, settings_.backoffMax);
        }
    }
}

}  // namespace Platform::Analytics
