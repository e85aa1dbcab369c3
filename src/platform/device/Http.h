#pragma once
// Http: the two requests the game makes, each blocking on the caller's worker thread: the analytics
// upload (a JSON POST) and a small download (an advert's icon). The desktop sends them with libcurl,
// the browser with its fetch. Only http and https addresses are used; redirects only to https.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Http {

struct PostResult {
    bool answered = false;  // the server answered (status holds its code)
    long status = 0;
    std::string error;  // why there was no answer; never the request, which carries the key
};

// POST body as application/json with the collector's key in X-Api-Key; 15 s at most.
PostResult PostJson(const std::string& url, const std::string& apiKey, const std::string& body);

// GET: the body of a 2xx answer no larger than maxBytes, within timeoutSeconds; nothing otherwise.
std::optional<std::vector<std::uint8_t>> Get(const std::string& url, long timeoutSeconds,
                                             std::size_t maxBytes);

}  // namespace Platform::Http
