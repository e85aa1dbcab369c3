/*
 * Gives the app's fixed version and package texts and asks it to end. Quit sets its flag first,
 * then calls the installed handler, or without one pushes an SDL quit event if SDL's events are
 * running.
 */
#include "platform/device/AppInfo.h"

#include <SDL.h>

#include <atomic>
#include <mutex>

#include "platform/device/Log.h"

#ifndef DROVAK_VERSION
#define DROVAK_VERSION "0.1.0"
#endif

namespace Platform {
namespace {
std::mutex g_mutex;
std::function<void()> g_quit;
std::atomic<bool> g_requested{false};
}  // namespace

std::string AppInfo::Version() {
    return DROVAK_VERSION;
}

std::string AppInfo::PackageId() {
    return "org.drovak.game";
}

void AppInfo::SetQuitHandler(std::function<void()> handler) {
    std::lock_guard lock(g_mutex);
    g_quit = std::move(handler);
}

void AppInfo::Quit() {
    g_requested = true;
    Log::Info("quit");
    std::function<void()> handler;
    {
        std::lock_guard lock(g_mutex);
        // Copied under the lock and called outside it, so the handler may itself call
        // SetQuitHandler.
        handler = g_quit;
    }
    if (handler) {
        handler();
        return;
    }
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
}

bool AppInfo::QuitRequested() {
    return g_requested.load();
}

}  // namespace Platform
