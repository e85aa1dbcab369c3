#include "platform/device/WebPage.h"

#include <atomic>
#include <mutex>

#include "platform/device/Log.h"
#include "platform/device/ProcessLauncher.h"

namespace Platform {
namespace {
std::mutex g_mutex;
std::string g_last;
std::atomic<bool> g_recordOnly{false};
}  // namespace

bool WebPage::Openable(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    // Unsigned, so that bytes above 0x7F do not turn negative and get refused as control
    // characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

bool WebPage::Open(const std::string& url, OutsideApps::Action kind) {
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
    // Not SDL_OpenURL: that forks the whole game (GL context and threads) and cannot tell a missing
    // browser from a started one.
    return ProcessLauncher::Launch(OutsideApps::Opener(), {url}, [kind] { OutsideApps::Missing(kind); });
}

void WebPage::SetRecordOnly(bool recordOnly) {
    g_recordOnly = recordOnly;
}

std::string WebPage::LastOpened() {
    std::lock_guard lock(g_mutex);
    return g_last;
}

}  // namespace Platform
