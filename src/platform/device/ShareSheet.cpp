/*
 * Hands the text to SDL's clipboard, reports the outcome in the log and a toast, and keeps a copy
 * under a mutex, so LastShared can return it even when nothing reached the clipboard.
 */
#include "platform/device/ShareSheet.h"

#include <SDL.h>

#include <mutex>

#include "platform/device/Log.h"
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
    // Stays false both without SDL video and when SDL rejects the text.
    bool copied = false;
    // The clipboard needs SDL's video; headless runs only keep the text.
    if (SDL_WasInit(SDL_INIT_VIDEO)) copied = SDL_SetClipboardText(text.c_str()) == 0;
    Log::Info(title + ": " + (copied ? "copied to the clipboard" : "kept (no clipboard)"));
    Toast::Instance().Show(copied ? "Copied to the clipboard" : "Ready to share", Toast::Short);
    return copied;
}

std::string ShareSheet::LastShared() {
    std::lock_guard lock(g_mutex);
    return g_last;
}

}  // namespace Platform
