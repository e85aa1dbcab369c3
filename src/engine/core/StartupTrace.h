#pragma once
// StartupTrace: milestones of start-up (window ready, shaders built, first frame drawn) with the
// milliseconds since the process began, logged only when DROVAK_TRACE_STARTUP is set. It is how we
// see where the first 300 ms go without a profiler's own slowdown.
#include <string_view>

namespace Engine {

class StartupTrace {
  public:
    // Log "[startup] <what> at N ms" once per distinct milestone, when tracing is on.
    static void Mark(std::string_view what);
    // Milliseconds since the process was started (from the kernel's record of its start).
    static double SinceProcessStart();
    static bool Enabled();
};

}  // namespace Engine
