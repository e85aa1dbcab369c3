#include "platform/device/Vibrator.h"

#include <SDL.h>

#include <atomic>
#include <string>

#include "platform/device/Log.h"

namespace Platform {
namespace {

std::atomic<long> g_last{0};
std::atomic<int> g_count{0};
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

void Vibrator::Vibrate(long milliseconds) {
    if (milliseconds <= 0) return;
    g_last = milliseconds;
    ++g_count;
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
    if (SDL_GameController* pad = Controller())
        SDL_GameControllerRumble(pad, 0x7FFF, 0xFFFF, static_cast<Uint32>(std::min(milliseconds, 10000L)));
}

long Vibrator::LastMilliseconds() {
    return g_last.load();
}
int Vibrator::Count() {
    return g_count.load();
}

}  // namespace Platform
