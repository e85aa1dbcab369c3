#include "engine/core/StartupTrace.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// The process's start on CLOCK_BOOTTIME (field 22 of /proc/self/stat, in clock ticks); falls back
// to this library's static initialisation when /proc is not readable.
double ProcessStartSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close != std::string::npos) {
        std::istringstream rest(text.substr(close + 2));
        std::string field;
        for (int i = 3; i <= 22 && rest >> field; ++i)
            if (i == 22) return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return -1.0;
}

double BootSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

const double kLoadedAt = BootSeconds();

}  // namespace

bool StartupTrace::Enabled() {
    static const bool enabled = std::getenv("DROVAK_TRACE_STARTUP") != nullptr;
    return enabled;
}

double StartupTrace::SinceProcessStart() {
    static const double start = [] {
        const double kernel = ProcessStartSeconds();
        // The kernel's record has clock-tick resolution (10 ms); never report a start after our own load.
        return kernel > 0.0 && kernel <= kLoadedAt ? kernel : kLoadedAt;
    }();
    return (BootSeconds() - start) * 1000.0;
}

void StartupTrace::Mark(std::string_view what) {
    if (!Enabled()) return;
    static std::set<std::string, std::less<>> seen;
    if (seen.count(what)) return;
    seen.emplace(what);
    // The main thread's CPU time too: on a busy machine it is the steadier figure.
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    Log::Info("[startup] {} at {:.1f} ms (main thread CPU {:.1f} ms)", what, SinceProcessStart(),
              static_cast<double>(cpu.tv_sec) * 1000.0 + static_cast<double>(cpu.tv_nsec) * 1e-6);
}

}  // namespace Engine
