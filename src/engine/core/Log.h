#pragma once
// Log: the engine's plain lines. By default every line goes to the log file, when one is open, and
// the lines at or above the console level to stderr; a sink can be swapped in so tests can read what
// was logged. A player's terminal stays quiet (warnings and errors), while the file keeps the whole
// developer log of the last two runs.
#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    // Replace where lines go; an empty sink restores the default (file and console). Returns the
    // previous sink, which gets no line after this returns. Any thread; sinks are called one line at
    // a time.
    static Sink SetSink(Sink sink);
    // The default destination, for sinks that look at a line and pass it on. Any thread.
    static void WriteDefault(LogLevel level, std::string_view line);

    // Lines below this level stay off stderr (the file still gets them). Info by default.
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();

    // Opens path as this run's log file, after keeping the previous run's file as path + ".1" (the
    // one before that is dropped). False, with a warning on stderr, when it cannot be written; the
    // run then logs to the console only.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    // The open log file, empty when none.
    static std::filesystem::path FilePath();
    // A run that writes more than this stops writing to the file (one line says so).
    static constexpr std::uintmax_t kFileLimitBytes = 32u << 20;
};

}  // namespace Engine
