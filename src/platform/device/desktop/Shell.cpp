#include "platform/device/Shell.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <thread>

extern char** environ;

namespace Platform::Shell {
namespace {

SDL_GameController* g_controller = nullptr;

SDL_GameController* Controller() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    if (g_controller && SDL_GameControllerGetAttached(g_controller)) return g_controller;
    if (g_controller) SDL_GameControllerClose(g_controller);
    g_controller = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) && (g_controller = SDL_GameControllerOpen(i))) break;
    }
    return g_controller;
}

}  // namespace

bool Start(const std::string& program, const std::vector<std::string>& args, std::string& error,
           std::function<void(const std::string& why)> failedLater) {
    std::vector<std::string> storage{program};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        error = std::strerror(rc);
        return false;
    }
    // Reap it when it ends, without holding up the caller or touching anyone else's children. A
    // helper that finds nothing to hand the address to (xdg-open's status 3 or 4) is a failure.
    std::thread([pid, failedLater = std::move(failedLater)] {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        if (failedLater)
            failedLater("status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    }).detach();
    return true;
}

bool CopyText(const std::string& text) {
    // The clipboard needs SDL's video; headless runs only keep the text.
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0;
}

bool ShareText(const std::string&, const std::string&) {
    return false;  // a desktop has no chooser of apps to hand the text to
}

void Vibrate(long milliseconds) {
    if (SDL_GameController* pad = Controller())
        SDL_GameControllerRumble(pad, 0x7FFF, 0xFFFF, static_cast<Uint32>(std::min(milliseconds, 10000L)));
}

}  // namespace Platform::Shell
