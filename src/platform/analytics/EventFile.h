#pragma once
// EventFile: the analytics log on disk, analytics/events.jsonl in the data folder: one JSON object per
// line, appended and flushed at once so a crash loses nothing already sent. The uploader reads it from
// the offset it last delivered up to, so the file stays whole for a developer to read.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace Platform::Analytics {

class EventFile {
  public:
    explicit EventFile(std::filesystem::path path);

    // Appends one line (a newline is added); false and a log line when the file cannot be written.
    bool Append(const std::string& line);
    // Up to maxLines whole lines from byte offset on; nextOffset is where the next read starts.
    std::vector<std::string> ReadFrom(uint64_t offset, size_t maxLines, uint64_t& nextOffset) const;
    uint64_t Size() const;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
    mutable std::mutex mutex_;
};

}  // namespace Platform::Analytics
