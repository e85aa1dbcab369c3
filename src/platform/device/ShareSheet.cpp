#include "platform/device/ShareSheet.h"

#include <mutex>

#include "platform/device/Log.h"
#include "platform/device/OutsideApps.h"
#include "platform/device/Shell.h"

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
    // Where the system has a share chooser (a phone's browser), it takes the text.
    if (Shell::ShareText(text, title)) {
        Log::Info(title + ": handed to the share chooser");
        return true;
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
