#include "platform/device/ShareSheet.h"

#include <mutex>

#include "platform/device/Log.h"
#include "platform/device/Shell.h"
#include "platform/device/Toast.h"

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
    const bool copied = Shell::CopyText(text);
    Log::Info(title + ": " + (copied ? "copied to the clipboard" : "kept (no clipboard)"));
    Toast::Instance().Show(copied ? "Copied to the clipboard" : "Ready to share", Toast::Short);
    return copied;
}

std::string ShareSheet::LastShared() {
    std::lock_guard lock(g_mutex);
    return g_last;
}

}  // namespace Platform
