#pragma once
// ProcessLauncher: starts a helper program (xdg-open) with an argument vector through posix_spawnp:
// no shell ever sees the arguments, so text from outside cannot become a command. Nothing waits for
// it; when it cannot start or ends with a failure status, the caller's failure step runs later on the
// main thread (DeliverOutcomes, once a frame). Tests and headless runs switch it to record-only, and
// read what would have been started.
#include <functional>
#include <string>
#include <vector>

namespace Platform {

class ProcessLauncher {
  public:
    // Starts program (looked up on PATH) with args, without waiting; false when it cannot start.
    // onFailure is left for the main thread when it cannot start or ends with a non-zero status.
    static bool Launch(const std::string& program, const std::vector<std::string>& args,
                       std::function<void()> onFailure = {});
    // Runs the failure steps finished launches left (main thread; the platform's scene hook calls it).
    static void DeliverOutcomes();
    // Record instead of starting (headless runs, tests).
    static void SetRecordOnly(bool recordOnly);
    static bool RecordOnly();
    // Every launch so far, program first, then its arguments.
    static std::vector<std::vector<std::string>> Launched();
    static void ClearLaunched();
};

}  // namespace Platform
