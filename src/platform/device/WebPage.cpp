#include "platform/device/WebPage.h"

#include <atomic>
#include <mutex>

#include "platform/device/Log.h"
#include "platform/device/Shell.h"

namespace Platform {
namespace {
std::mutex g_mutex;
std::string g_last;
std::atomic<bool> g_recordOnly{false};
}  // namespace

bool WebPage::Openable(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

bool WebPage::Open(const std::string& url) {
    if (!Openable(url)) {
        Log::Warning("web page: refusing to open a non-web address");
        return false;
    }
    {
        std::lock_guard lock(g_mutex);
        g_last = url;
    }
    Log::Info("web page: " + url);
    if (g_recordOnly) return true;
    if (std::string error; !Shell::OpenUrl(url, error)) {
        Log::Warning("web page: cannot open: " + error);
        return false;
    }
    return true;
}

void WebPage::SetRecordOnly(bool recordOnly) {
    g_recordOnly = recordOnly;
}

std::string WebPage::LastOpened() {
    std::lock_guard lock(g_mutex);
    return g_last;
}

}  // namespace Platform
