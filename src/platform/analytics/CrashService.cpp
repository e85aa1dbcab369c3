/*
 * Writes a crash report from inside a signal handler and passes on the reports of earlier runs.
 * The asynchronous check probes the folder, publishes app_, installs the handler, hands over old
 * reports and then calls done, in that order on its worker. InstallHandler fills the process-wide
 * buffers and the folder descriptor that WriteReport reads; without the descriptor WriteReport
 * returns at once. ReportPendingCrashes relies on the file name and first line that WriteReport
 * produces, so the two must change together.
 */
#include "platform/analytics/CrashService.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"

#ifndef DROVAK_VERSION
#define DROVAK_VERSION "0.1.0"
#endif

namespace Platform::Analytics {
namespace {

// Everything the handler needs is prepared ahead: it may only use async-signal-safe calls. The crash
// folder is held open, so the report is made by its short name whatever the folder's path length.
int g_folderFd = -1;
char g_version[64];
// Static, so the handler needs neither the heap nor 16 KiB of its stack for the log lines.
char g_logBuffer[16384];
char g_logFile[1024];  // the run's developer log, named in the report
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// write may take fewer bytes than asked, so the loop goes on with the rest. An error or a zero
// result ends it, which cuts the report short instead of hanging the dying process.
void WriteAll(int fd, const char* text, size_t len) {
    while (len > 0) {
        const ssize_t n = ::write(fd, text, len);
        if (n <= 0) return;
        text += n;
        len -= size_t(n);
    }
}
void WriteText(int fd, const char* text) {
    WriteAll(fd, text, std::strlen(text));
}

// Decimal without printf (not async-signal-safe).
void AppendNumber(char* out, size_t size, unsigned long value) {
    // Digits come out lowest first and are copied back in reverse: 305 is held as 5, 0, 3. The do
    // loop makes 0 yield one digit. A 64-bit value has at most 20 digits, so the array is large
    // enough.
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value && n < 23);
    // Appending starts at the terminator, so out must already hold a terminated string. One byte
    // is kept for the new terminator, and text that does not fit is cut.
    size_t len = std::strlen(out);
    while (n > 0 && len + 1 < size) out[len++] = digits[--n];
    out[len] = 0;
}

void AppendText(char* out, size_t size, const char* text) {
    size_t len = std::strlen(out);
    while (*text && len + 1 < size) out[len++] = *text++;
    out[len] = 0;
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGABRT:
            return "SIGABRT";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        default:
            return "signal";
    }
}

// The signal is blocked while its handler runs, so the raised one stays pending and ends the
// process when this function returns.
void OnCrash(int sig) {
    CrashService::WriteReport(sig);
    // Hand the signal back to the default action, so the process still dies as it would have.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        default:
            return "UnavailableOther";
    }
}

CrashService::CrashService(std::filesystem::path crashFolder, std::string buildVersion,
                           CrashRecorder recorder)
    : crashFolder_(std::move(crashFolder)),
      buildVersion_(std::move(buildVersion)),
      recorder_(std::move(recorder)) {}

// The worker uses this object's members, so it has to finish before they go.
CrashService::~CrashService() {
    if (worker_.joinable()) worker_.join();
}

CrashService& CrashService::Instance() {
    static CrashService service(DataFolder::Get() / "crashes", DROVAK_VERSION,
                                [](const std::string& file, const std::string& signal) {
                                    AnalyticsService::Instance().Record("crash", "crash_report",
                                                                        {{"file", file}, {"signal", signal}});
                                });
    return service;
}

// Blocks until an earlier check, its done callback included, has ended. The callback must not
// start another check itself, since a thread cannot join itself.
void CrashService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    if (worker_.joinable()) worker_.join();  // one check at a time
    worker_ = std::thread([this, done = std::move(done)] {
        DependencyStatus status = DependencyStatus::Available;
        std::error_code ec;
        std::filesystem::create_directories(crashFolder_, ec);
        const auto probe = crashFolder_ / ".probe";
        if (ec) {
            status = DependencyStatus::UnavailableMissing;
        } else {
            // An existing folder may still refuse new files, so a small file is written to find
            // out. If it cannot be opened, the stream is already in a failed state and the write
            // fails too.
            std::ofstream out(probe);
            if (!(out << "ok")) status = DependencyStatus::UnavailableInvalid;
            out.close();
            std::filesystem::remove(probe, ec);
        }
        if (status == DependencyStatus::Available) {
            {
                // DefaultInstance may read app_ from another thread. The lock ends with this block
                // because InstallHandler takes the same mutex, which is not recursive.
                std::lock_guard lock(mutex_);
                app_ = App{"drovak", buildVersion_, crashFolder_};
            }
            // Installed before the old reports are passed on, so a crash during that step can
            // leave a report too.
            InstallHandler();
            ReportPendingCrashes(recorder_);
        }
        if (done) done(status);
    });
}

std::optional<CrashService::App> CrashService::DefaultInstance() const {
    std::lock_guard lock(mutex_);
    return app_;
}

bool CrashService::HandlerInstalled() const {
    std::lock_guard lock(mutex_);
    return installed_;
}

void CrashService::InstallHandler() {
    std::lock_guard lock(mutex_);
    if (installed_) return;
    // The descriptor and buffers belong to the process, while installed_ belongs to one object. A
    // second CrashService that installs its handler therefore closes the first one's folder, and
    // later reports go to its own.
    if (g_folderFd >= 0) ::close(g_folderFd);
    g_folderFd = ::open(crashFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g_folderFd < 0)
        Log::Warning("crash reports cannot go to " + crashFolder_.string() + ": " + std::strerror(errno));
    std::snprintf(g_version, sizeof g_version, "%s", buildVersion_.c_str());
    std::snprintf(g_logFile, sizeof g_logFile, "%s", Engine::Log::FilePath().c_str());
    // backtrace() loads its unwinder on first use, which is not safe inside a handler: do it now.
    void* frames[4];
    ::backtrace(frames, 4);
    // A stack overflow leaves no stack for the handler: give it its own.
    static char altStack[64 * 1024];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    ::sigaltstack(&ss, nullptr);
    struct sigaction action {};
    action.sa_handler = OnCrash;
    // SA_RESETHAND restores the default action on entry, so the same fault inside the handler ends
    // the process instead of entering it again.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals) ::sigaction(sig, &action, nullptr);
    // Reports quote the game's last lines, the engine's own included.
    static std::once_flag tap;
    // Once per process, even when several CrashService objects install the handler.
    std::call_once(tap, [] { Log::TapEngineLog(); });
    installed_ = true;
}

void CrashService::WriteReport(int sig) {
    if (g_folderFd < 0) return;
    // At time 1700000000 in process 4242 the name becomes crash-1700000000-4242.txt. The rest of
    // the array is zero, which gives the append helpers their terminator.
    char name[96] = "crash-";
    AppendNumber(name, sizeof name, static_cast<unsigned long>(::time(nullptr)));
    AppendText(name, sizeof name, "-");
    AppendNumber(name, sizeof name, static_cast<unsigned long>(::getpid()));
    AppendText(name, sizeof name, ".txt");
    const int fd = ::openat(g_folderFd, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // On Linux a segmentation fault gives "signal: 11 (SIGSEGV)".
    char line[128] = "signal: ";
    AppendNumber(line, sizeof line, static_cast<unsigned long>(sig));
    AppendText(line, sizeof line, " (");
    AppendText(line, sizeof line, SignalName(sig));
    AppendText(line, sizeof line, ")\n");
    WriteText(fd, line);
    WriteText(fd, "build: ");
    WriteText(fd, g_version);
    if (g_logFile[0]) {
        // The next start moves this run's log aside as drovak.log.1.
        WriteText(fd, "\nlog file: ");
        WriteText(fd, g_logFile);
        WriteText(fd, " (drovak.log.1 once the game has started again)");
    }
    WriteText(fd, "\nbacktrace:\n");
    void* frames[64];
    // At most 64 frames are kept. Their symbols go straight to the descriptor, because the variant
    // that returns strings allocates memory.
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    WriteText(fd, "log:\n");
    // The log lines come after the backtrace, so trouble while copying them leaves the signal and
    // the frames already written.
    const size_t used = Log::CopyRecentForCrash(g_logBuffer, sizeof g_logBuffer);
    WriteAll(fd, g_logBuffer, used);
    ::close(fd);
    // A player who started the game from a terminal learns where to look.
    WriteText(STDERR_FILENO, "drovak crashed; report: crashes/");
    WriteText(STDERR_FILENO, name);
    if (g_logFile[0]) {
        WriteText(STDERR_FILENO, ", log: ");
        WriteText(STDERR_FILENO, g_logFile);
    }
    WriteText(STDERR_FILENO, "\n");
}

std::vector<std::filesystem::path> CrashService::ReportPendingCrashes(
    const std::function<void(const std::string&, const std::string&)>& record) {
    std::vector<std::filesystem::path> reported;
    std::error_code ec;
    if (!std::filesystem::is_directory(crashFolder_, ec)) return reported;
    for (const auto& entry : std::filesystem::directory_iterator(crashFolder_, ec)) {
        const auto& path = entry.path();
        // A finished report is named like crash-1-2.txt.reported; its extension is then .reported,
        // so it is passed over here.
        if (path.extension() != ".txt" || path.filename().string().rfind("crash-", 0) != 0) continue;
        std::ifstream in(path);
        std::string first;
        std::getline(in, first);
        // The prefix is 8 characters long, so "signal: 11 (SIGSEGV)" yields "11 (SIGSEGV)". An
        // empty or different first line yields "unknown".
        const std::string signal = first.rfind("signal: ", 0) == 0 ? first.substr(8) : "unknown";
        Log::Warning("crash report from an earlier run: " + path.filename().string() + " (" + signal + ")");
        if (record) record(path.filename().string(), signal);
        auto done = path;
        done += ".reported";
        // Renaming comes after recording, so an interruption between them repeats a report instead
        // of losing it. A failed rename is not logged, and the file is picked up again on the next
        // pass.
        std::filesystem::rename(path, done, ec);
        // The path returned is the name before the rename.
        reported.push_back(path);
    }
    return reported;
}

}  // namespace Platform::Analytics
