#include "platform/device/ShareSheet.h"

#include <mutex>

#include "platform/device/Log.h"
#include "platform/device/OutsideApps.h"

namespace Platform {
namespace {
std::mutex g_mutex;
std::string g_last;
}  // namespace

bool ShareSheet::Share(const std::string& text, const std::string& title) {
    {
        std::lock_guard lock(g_mutex);
        g_last = text;
    }
    Log::Info(title + ": no chooser of apps on a desktop");
    // Headless runs have no clipboard and only keep the text.
    return OutsideApps::Missing(OutsideApps::Action::Share, text);
}

std::string ShareSheet::LastShared() {
    std::lock_guard lock(g_mutex);
    return g_last;
}

}  // namespace Platform
