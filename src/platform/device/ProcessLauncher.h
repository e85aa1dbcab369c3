#pragma once
// ProcessLauncher: starts a helper program (xdg-open) with an argument vector through posix_spawnp:
// no shell ever sees the arguments, so text from outside cannot become a command. Tests and headless
// runs switch it to record-only, and read what would have been started.
#include <string>
#include <vector>

namespace Platform {

class ProcessLauncher {
  public:
    // Starts program (looked up on PATH) with args, without waiting; false when it cannot start.
    static bool Launch(const std::string& program, const std::vector<std::string>& args);
    // Record instead of starting (headless runs, tests).
    static void SetRecordOnly(bool recordOnly);
    static bool RecordOnly();
    // Every launch so far, program first, then its arguments.
    static std::vector<std::vector<std::string>> Launched();
    static void ClearLaunched();
};

}  // namespace Platform
