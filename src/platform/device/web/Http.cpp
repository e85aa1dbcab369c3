/*
 * Makes the HTTP requests through the browser's fetch, blocking the calling worker thread until
 * each ends. Both calls check the address first, go through the shared Fetch helper, read the
 * finished fetch and then close it, which frees its data. PostJson reports the status alone; Get
 * copies the body out before closing.
 */
#include "platform/device/Http.h"

#include <emscripten/fetch.h>

#include <cstring>

namespace Platform::Http {
namespace {

// The callers are worker threads, which may wait: a synchronous fetch there keeps the uploader's
// batching and back-off exactly as on the desktop.
emscripten_fetch_t* Fetch(const char* method, const std::string& url, const char* const* headers,
                          const std::string* body, long timeoutSeconds) {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, method);
    attr.attributes =
        EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS | EMSCRIPTEN_FETCH_REPLACE;
    // The attribute counts in milliseconds: 15 seconds become 15000.
    attr.timeoutMSecs = static_cast<unsigned long>(timeoutSeconds) * 1000;
    attr.requestHeaders = headers;
    // A null body leaves the request without data, as for GET. The bytes are not copied here, so
    // they must stay valid until the synchronous fetch returns.
    if (body) {
        attr.requestData = body->data();
        attr.requestDataSize = body->size();
    }
    return emscripten_fetch(&attr, url.c_str());
}

bool HttpAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

PostResult PostJson(const std::string& url, const std::string& apiKey, const std::string& body) {
    PostResult result;
    if (!HttpAddress(url)) {
        result.error = "not an http address";
        return result;
    }
    // Names and values alternate, and the null marks the end of the list.
    const char* headers[] = {"Content-Type", "application/json", "X-Api-Key", apiKey.c_str(), nullptr};
    emscripten_fetch_t* fetch = Fetch("POST", url, headers, &body, 15);
    if (!fetch) {
        result.error = "cannot start a request";
        return result;
    }
    // Status 0 means that no HTTP answer came; any other, even 404 or 500, counts as answered.
    if (fetch->status != 0) {
        result.answered = true;
        result.status = fetch->status;
    } else {
        result.error = "no answer";
    }
    emscripten_fetch_close(fetch);
    return result;
}

std::optional<std::vector<std::uint8_t>> Get(const std::string& url, long timeoutSeconds,
                                             std::size_t maxBytes) {
    if (!HttpAddress(url)) return std::nullopt;
    emscripten_fetch_t* fetch = Fetch("GET", url, nullptr, nullptr, timeoutSeconds);
    if (!fetch) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes;
    // The whole body is already in memory here, so maxBytes limits what is returned, not what is
    // downloaded; a body of exactly maxBytes passes.
    if (fetch->status >= 200 && fetch->status < 300 && fetch->numBytes <= maxBytes) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(fetch->data);
        bytes.emplace(data, data + fetch->numBytes);
    }
    emscripten_fetch_close(fetch);
    return bytes;
}

}  // namespace Platform::Http
