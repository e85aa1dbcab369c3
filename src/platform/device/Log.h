#pragma once
// Log: the plain console lines the game and its services write. Every line also goes to a small ring
// of recent lines (crash reports quote it) and to any capture a test installs, so a test can assert the
// exact lines a behaviour promises.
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
    // Silence the console copy (tests keep their output readable); the ring and sink still see lines.
    static void SetConsoleEnabled(bool enabled);

    // Copies the recent lines into buf for the crash handler, without allocating; returns bytes used.
    static size_t CopyRecentForCrash(char* buf, size_t size);
};

}  // namespace Platform
