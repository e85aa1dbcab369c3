/*
 * Handles an action that found no program: Missing tries the clipboard, logs the result and tells
 * the game through one registered notice. A mutex guards the notice, the opener's name and the
 * last action with its time, which together keep a quick repeat from being told twice.
 */
#include "platform/device/OutsideApps.h"

#include <chrono>
#include <mutex>

#include "platform/device/Log.h"
#include "platform/device/Shell.h"

namespace Platform {
namespace {
std::mutex g_mutex;
OutsideApps::Notice g_notice;
std::string g_opener = "xdg-open";
OutsideApps::Action g_lastAction{};
std::chrono::steady_clock::time_point g_lastTime{};
constexpr auto kSameMoment = std::chrono::seconds(2);
}  // namespace

const char* OutsideApps::ActionName(Action action) {
    switch (action) {
        case Action::Mail:
            return "mail";
        case Action::WebPage:
            return "web page";
        case Action::StorePage:
            return "store page";
        default:
            return "share";
    }
}

void OutsideApps::SetNotice(Notice notice) {
    std::lock_guard lock(g_mutex);
    g_notice = std::move(notice);
    // Forgets the last action, so a newly set notice hears the next one even if it repeats.
    g_lastTime = {};
}

void OutsideApps::SetOpener(const std::string& program) {
    std::lock_guard lock(g_mutex);
    g_opener = program;
}

std::string OutsideApps::Opener() {
    std::lock_guard lock(g_mutex);
    return g_opener;
}

bool OutsideApps::CopyToClipboard(const std::string& text) {
    return Shell::CopyText(text);
}

bool OutsideApps::Missing(Action action, const std::string& toCopy) {
    // The copy is made for repeats too; only the notice is held back.
    const bool copied = !toCopy.empty() && CopyToClipboard(toCopy);
    Log::Info(std::string("no program for the ") + ActionName(action) + " on this desktop" +
              (copied ? "; copied to the clipboard instead" : ""));
    Notice notice;
    {
        std::lock_guard lock(g_mutex);
        const auto now = std::chrono::steady_clock::now();
        // A zero time means nothing was told yet. Without that test a first Mail, the starting
        // value of g_lastAction, could pass for a repeat when the clock is still near its start.
        const bool repeated = action == g_lastAction && now - g_lastTime < kSameMoment &&
                              g_lastTime != std::chrono::steady_clock::time_point{};
        g_lastAction = action;
        // Repeats also move the time: the same action at 0, 1.5 and 3 seconds is told once, as
        // each gap is under two seconds.
        g_lastTime = now;
        if (!repeated) notice = g_notice;
    }
    // Called outside the lock, so the notice may use SetNotice or Opener itself.
    if (notice) notice(action, copied ? toCopy : std::string());
    return copied;
}

}  // namespace Platform
