#pragma once
// Log: the plain console lines the platform services and the game's bridges write. Each line goes on to
// the engine's log (the game's one log), to a small ring of recent lines that crash reports quote, and
// to any capture a test installs, so a test can assert the exact lines a behaviour promises.
#include <functional>
#include <string>
#include <vector>

namespace Platform {

class Log {
  public:
    enum class Level { Info, Warning, Error };

    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);
    static void Write(Level level, const std::string& line);

    // The most recent lines, oldest first (at most RecentCapacity).
    static std::vector<std::string> Recent();
    static constexpr size_t RecentCapacity = 64;

    // Receives every line (any thread) until cleared; one sink at a time.
    using Sink = std::function<void(Level, const std::string&)>;
    static void SetSink(Sink sink);
    // Stop passing lines on to the engine's log (tests keep their output readable); the ring and sink
    // still see them.
    static void SetConsoleEnabled(bool enabled);

    // Also keep the engine's own lines in the ring (chains onto the engine log's current sink).
    static void TapEngineLog();

    // Copies the recent lines into buf for the crash handler, without allocating; returns bytes used.
    static size_t CopyRecentForCrash(char* buf, size_t size);
};

}  // namespace Platform
