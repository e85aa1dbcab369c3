#include "engine/core/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace Engine {

namespace {

// Worker threads log while the main thread (or the crash service's worker) may be swapping the
// sink: lines are handed to it under a lock, so once SetSink returns the old sink hears nothing more.
// Recursive: a sink may itself log.
struct SinkState {
    std::recursive_mutex mutex;
    Log::Sink sink;
};

// The log's state is never destroyed: a thread may still log while the program exits.
SinkState& Sinks() {
    static auto* state = new SinkState;
    return *state;
}

std::atomic<LogLevel> g_consoleLevel{LogLevel::Info};

// The file is shared by every thread that logs (the advertising SDK's, the crash service's).
struct LogFileState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::filesystem::path path;
    std::uintmax_t written = 0;
    bool full = false;
};

LogFileState& FileState() {
    static auto* state = new LogFileState;
    return *state;
}

std::string_view LevelTag(LogLevel level, std::string_view line) {
    // Platform lines carry their own tag already.
    if (line.starts_with("[warning]") || line.starts_with("[error]")) return "";
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}

void WriteToFile(LogLevel level, std::string_view line) {
    LogFileState& state = FileState();
    std::lock_guard lock(state.mutex);
    if (!state.file || state.full) return;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d ", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    const std::string_view tag = LevelTag(level, line);
    const int n = std::fprintf(state.file, "%s%.*s%.*s\n", stamp, static_cast<int>(tag.size()), tag.data(),
                               static_cast<int>(line.size()), line.data());
    if (n > 0) state.written += static_cast<std::uintmax_t>(n);
    if (state.written > Log::kFileLimitBytes) {
        // A run that loops on a message must not fill the player's disk.
        std::fprintf(state.file, "%s[log] this run wrote more than %ju MiB; the rest is not logged\n", stamp,
                     Log::kFileLimitBytes >> 20);
        std::fflush(state.file);
        state.full = true;
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    SinkState& state = Sinks();
    std::unique_lock lock(state.mutex);
    if (state.sink) {
        state.sink(level, line);
        return;
    }
    lock.unlock();
    WriteDefault(level, line);
}

void Log::WriteDefault(LogLevel level, std::string_view line) {
    WriteToFile(level, line);
    if (level >= g_consoleLevel.load())
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    SinkState& state = Sinks();
    std::lock_guard lock(state.mutex);
    Sink previous = std::move(state.sink);
    state.sink = std::move(sink);
    return previous;
}

void Log::SetConsoleLevel(LogLevel level) {
    g_consoleLevel.store(level);
}

LogLevel Log::ConsoleLevel() {
    return g_consoleLevel.load();
}

bool Log::OpenFile(const std::filesystem::path& path) {
    CloseFile();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::path previous = path;
        previous += ".1";
        std::filesystem::rename(path, previous, ec);
    }
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "[warning] cannot write the log file %s; logging to the terminal only\n",
                     path.c_str());
        return false;
    }
    // Line-buffered, so a crash loses nothing that was logged before it.
    std::setvbuf(file, nullptr, _IOLBF, 0);
    LogFileState& state = FileState();
    std::lock_guard lock(state.mutex);
    state.file = file;
    state.path = path;
    state.written = 0;
    state.full = false;
    return true;
}

void Log::CloseFile() {
    LogFileState& state = FileState();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
    state.path.clear();
}

std::filesystem::path Log::FilePath() {
    LogFileState& state = FileState();
    std::lock_guard lock(state.mutex);
    return state.path;
}

}  // namespace Engine
