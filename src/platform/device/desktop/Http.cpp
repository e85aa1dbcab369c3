/*
 * Makes blocking HTTP requests with libcurl, one fresh handle per call, so the calling thread
 * waits for the answer or the timeout. PostJson reports whether a server answered and with what
 * status, and throws the reply's body away. Get keeps the body, gathered block by block in a Sink,
 * and gives it back only for a complete 2xx answer within the size limit.
 */
#include "platform/device/Http.h"

#include <curl/curl.h>

#include <mutex>

namespace Platform::Http {
namespace {

// curl_global_init has to come before the first handle; call_once makes threads that arrive
// together wait for the one running it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Claiming every byte as handled keeps curl from writing the reply to stdout, its default.
size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

struct Sink {
    std::vector<std::uint8_t> bytes;
    std::size_t limit = 0;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // With a limit of 100 and 90 bytes held, a block of 10 still fits and one of 11 ends the
    // transfer.
    if (sink->bytes.size() + n > sink->limit) return 0;  // too large: curl stops with an error
    sink->bytes.insert(sink->bytes.end(), data, data + n);
    return n;
}

}  // namespace

PostResult PostJson(const std::string& url, const std::string& apiKey, const std::string& body) {
    InitCurlOnce();
    PostResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a request";
        return result;
    }
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json");
    const std::string keyHeader = "X-Api-Key: " + apiKey;
    headers = curl_slist_append(headers, keyHeader.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // curl keeps only the pointer, so body must outlive the transfer; the explicit size lets it
    // contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 5L);
    // Keeps curl's timeouts from using signals, which do not suit a program with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    const CURLcode code = curl_easy_perform(curl);
    // Any HTTP status counts as answered, so a 500 gives answered with status 500; error is set
    // only when the transfer itself failed.
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
        result.answered = true;
    } else {
        result.error = curl_easy_strerror(code);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

std::optional<std::vector<std::uint8_t>> Get(const std::string& url, long timeoutSeconds,
                                             std::size_t maxBytes) {
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) return std::nullopt;
    Sink sink;
    sink.limit = maxBytes;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // The first address may be plain http, but a redirect is followed only to https.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    if (code == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK || status < 200 || status >= 300) return std::nullopt;
    return std::move(sink.bytes);
}

}  // namespace Platform::Http
