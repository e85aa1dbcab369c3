#pragma once
// CrashService: the crash and analytics service. Its dependency check runs on a worker thread and
// answers through a continuation there; once the service is available it installs a crash handler
// that writes a report (signal, backtrace, build version, the last log lines) to crashes/ in the data
// folder. At the next start the reports left there are written to the analytics log and the console,
// then marked as reported.
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Platform::Analytics {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

class CrashService {
  public:
    // The service's application object, handed out once the dependencies are available.
    struct App {
        std::string name;
        std::string buildVersion;
        std::filesystem::path crashFolder;
    };

    // Writes one analytics line for a crash of an earlier run (file name, signal).
    using CrashRecorder = std::function<void(const std::string& file, const std::string& signal)>;

    // recorder: where reports of earlier runs go once the service is available (the log only when empty).
    CrashService(std::filesystem::path crashFolder, std::string buildVersion, CrashRecorder recorder = {});
    ~CrashService();  // joins the worker
    static CrashService& Instance();

    // Checks (and creates) what the service needs on a worker thread, then calls done there with the
    // status. When available, the crash handler is installed and earlier reports are passed on before
    // done runs.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // The application object, nothing before a successful check.
    std::optional<App> DefaultInstance() const;

    // Reports left by an earlier run: logged, recorded as "crash" lines in the analytics log (when a
    // recorder is given), then renamed to *.reported. Returns the files reported.
    std::vector<std::filesystem::path> ReportPendingCrashes(
        const std::function<void(const std::string& file, const std::string& signal)>& record = {});

    // Writes a report for signal now, as the handler would (tests; the handler itself uses this path).
    static void WriteReport(int signal);
    bool HandlerInstalled() const;

  private:
    void InstallHandler();

    std::filesystem::path crashFolder_;
    std::string buildVersion_;
    CrashRecorder recorder_;
    mutable std::mutex mutex_;
    std::optional<App> app_;
    bool installed_ = false;
    std::thread worker_;
};

}  // namespace Platform::Analytics
