/*
 * Write stores a line in a fixed ring, hands it to the installed sink, then passes it to the
 * engine's log unless the console is off. TapEngineLog closes the circle by feeding the engine's
 * own lines into the same ring, with a per-thread flag to tell the two kinds apart. One mutex
 * guards ring and sink in normal use; the crash copy reads the ring without it.
 */
#include "platform/device/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace Platform {
namespace {

constexpr size_t kLineBytes = 240;

// Fixed storage so the crash handler can read it without touching the heap.
struct Ring {
    std::array<std::array<char, kLineBytes>, Log::RecentCapacity> lines{};
    // The slot written next, which holds the oldest line once the ring is full.
    size_t next = 0;
    size_t count = 0;
};

std::mutex g_mutex;
Ring g_ring;
Log::Sink g_sink;
std::atomic<bool> g_console{true};
thread_local bool t_forwarding = false;  // our own line on its way through the engine's log

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return "[warning] ";
        case Log::Level::Error:
            return "[error] ";
        default:
            return "";
    }
}

}  // namespace

void Log::Info(const std::string& line) {
    Write(Level::Info, line);
}
void Log::Warning(const std::string& line) {
    Write(Level::Warning, line);
}
void Log::Error(const std::string& line) {
    Write(Level::Error, line);
}

namespace {
// Call with g_mutex held. A slot holds 239 characters and the terminator, so longer lines are cut,
// and the prefix counts: after "[warning] " 229 are left for the text. The explicit length is
// needed because a string_view need not end in a null.
void Remember(Log::Level level, std::string_view line) {
    auto& slot = g_ring.lines[g_ring.next];
    std::snprintf(slot.data(), slot.size(), "%s%.*s", Prefix(level), static_cast<int>(line.size()),
                  line.data());
    g_ring.next = (g_ring.next + 1) % Log::RecentCapacity;
    g_ring.count = std::min(g_ring.count + 1, Log::RecentCapacity);
}

Engine::LogLevel ToEngine(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return Engine::LogLevel::Warning;
        case Log::Level::Error:
            return Engine::LogLevel::Error;
        default:
            return Engine::LogLevel::Info;
    }
}
}  // namespace

void Log::Write(Level level, const std::string& line) {
    Sink sink;
    {
        std::lock_guard lock(g_mutex);
        Remember(level, line);
        // Copied so the sink runs outside the lock, where it may call Recent or SetSink without
        // deadlocking.
        sink = g_sink;
    }
    if (sink) sink(level, line);
    if (!g_console.load()) return;
    // The game's one log: the console, or whatever the engine's log was pointed at.
    t_forwarding = true;
    // With the tap installed this call comes back through it; the flag stops the line from
    // entering the ring twice, while engine lines from other threads are still kept.
    Engine::Log::Write(ToEngine(level), std::string(Prefix(level)) + line);
    t_forwarding = false;
}

// Call once: a second tap would chain onto the first and keep engine lines twice. The earlier sink
// is known only after SetSink returns, so the new sink holds a shared slot that is filled then.
void Log::TapEngineLog() {
    auto previous = std::make_shared<Engine::Log::Sink>();
    *previous = Engine::Log::SetSink([previous](Engine::LogLevel level, std::string_view line) {
        if (!t_forwarding) {
            std::lock_guard lock(g_mutex);
            Remember(level == Engine::LogLevel::Error     ? Log::Level::Error
                     : level == Engine::LogLevel::Warning ? Log::Level::Warning
                                                          : Log::Level::Info,
                     line);
        }
        if (*previous)
            (*previous)(level, line);
        else
            Engine::Log::WriteDefault(level, line);
    });
}

std::vector<std::string> Log::Recent() {
    std::lock_guard lock(g_mutex);
    std::vector<std::string> out;
    // After 70 lines next is 6 and count 64, so start is 6, the oldest line; after 3 lines it is
    // 0.
    const size_t start = (g_ring.next + RecentCapacity - g_ring.count) % RecentCapacity;
    for (size_t i = 0; i < g_ring.count; ++i)
        out.emplace_back(g_ring.lines[(start + i) % RecentCapacity].data());
    return out;
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void Log::SetConsoleEnabled(bool enabled) {
    g_console.store(enabled);
}

// The copied bytes get no terminating null, so the returned count is their only length.
size_t Log::CopyRecentForCrash(char* buf, size_t size) {
    // No lock: a crash may have happened while the lock was held; a torn line is acceptable here.
    size_t used = 0;
    const size_t count = g_ring.count;
    const size_t start = (g_ring.next + RecentCapacity - count) % RecentCapacity;
    for (size_t i = 0; i < count && used + 2 < size; ++i) {
        const char* line = g_ring.lines[(start + i) % RecentCapacity].data();
        // Bounded because a line torn by the crash may lack its terminator.
        size_t len = strnlen(line, kLineBytes);
        // Cuts the last line to leave room for its newline: with size 100, used 90 and len 20, len
        // becomes 8, used ends at 99 and the loop stops.
        if (used + len + 1 >= size) len = size - used - 2;
        std::memcpy(buf + used, line, len);
        used += len;
        buf[used++] = '\n';
    }
    return used;
}

}  // namespace Platform
