/*
 * Keeps a mutex-guarded queue in which only the front message ages and is visible. Show appends,
 * Advance spends the passed time on the front entry, and Current derives the fade from that
 * entry's elapsed time.
 */
#include "platform/device/Toast.h"

#include <algorithm>

#include "platform/device/Log.h"

namespace Platform {

Toast& Toast::Instance() {
    static Toast toast;
    return toast;
}

void Toast::Show(const std::string& text, double seconds) {
    std::lock_guard lock(mutex_);
    // A burst of messages (the analytics echo) should not pile up minutes of toasts.
    if (queue_.size() >= 8) queue_.pop_front();
    // At the 0.5 s minimum the two 0.25 s fades just meet, so even the shortest toast reaches full
    // alpha.
    queue_.push_back({text, std::max(0.5, seconds)});
}

void Toast::Advance(double seconds) {
    std::lock_guard lock(mutex_);
    while (seconds > 0 && !queue_.empty()) {
        Entry& e = queue_.front();
        const double left = e.duration - e.elapsed;
        if (seconds < left) {
            e.elapsed += seconds;
            return;
        }
        // Leftover time goes to the next toast: 3 s over two fresh 2 s toasts leaves the second at
        // 1 s.
        seconds -= left;
        queue_.pop_front();
    }
}

std::optional<Toast::Shown> Toast::Current() const {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    const Entry& e = queue_.front();
    const double fade = 0.25;
    const double alpha = std::clamp(std::min(e.elapsed, e.duration - e.elapsed) / fade, 0.0, 1.0);
    return Shown{e.text, alpha};
}

size_t Toast::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void Toast::Clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

}  // namespace Platform
