/*
 * Records each positive vibration length and a running count in atomics, readable from any thread
 * without a mutex, then logs it and hands it to Shell::Vibrate; zero or negative lengths change
 * nothing.
 */
#include "platform/device/Vibrator.h"

#include <atomic>
#include <string>

#include "platform/device/Log.h"
#include "platform/device/Shell.h"

namespace Platform {
namespace {

std::atomic<long> g_last{0};
std::atomic<int> g_count{0};
}  // namespace

void Vibrator::Vibrate(long milliseconds) {
    if (milliseconds <= 0) return;
    g_last = milliseconds;
    ++g_count;
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
    Shell::Vibrate(milliseconds);
}

long Vibrator::LastMilliseconds() {
    return g_last.load();
}
int Vibrator::Count() {
    return g_count.load();
}

}  // namespace Platform
