/*
 * Appends lines to a file and reads whole ones back by byte offset, with one mutex keeping threads
 * apart. Append opens and closes the file on each call, so no handle outlives a line. A reader
 * passes the nextOffset of one ReadFrom as the offset of the following one.
 */
#include "platform/analytics/EventFile.h"

#include <cstdio>
#include <fstream>

#include "platform/device/Log.h"

namespace Platform::Analytics {

EventFile::EventFile(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ec;
    if (!path_.parent_path().empty()) std::filesystem::create_directories(path_.parent_path(), ec);
}

bool EventFile::Append(const std::string& line) {
    std::lock_guard lock(mutex_);
    FILE* f = std::fopen(path_.c_str(), "ab");
    if (!f) {
        Log::Error("analytics: cannot open " + path_.string());
        return false;
    }
    const bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fputc('\n', f) != EOF;
    // Closing flushes the stdio buffer, so a full disk may show up only here.
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) Log::Error("analytics: cannot write " + path_.string());
    return ok && closed;
}

std::vector<std::string> EventFile::ReadFrom(uint64_t offset, size_t maxLines, uint64_t& nextOffset) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    nextOffset = offset;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return lines;
    in.seekg(0, std::ios::end);
    const auto size = static_cast<uint64_t>(in.tellg());
    if (offset >= size) return lines;
    in.seekg(static_cast<std::streamoff>(offset));
    std::string line;
    // With "ab\n\ncd" read from 0, "ab" moves nextOffset to 3, the empty line moves it to 4
    // without being returned, and the unfinished "cd" waits there for a later read.
    while (lines.size() < maxLines && std::getline(in, line)) {
        if (in.eof()) break;  // a line still being written has no newline yet
        nextOffset += line.size() + 1;
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

uint64_t EventFile::Size() const {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    return ec ? 0 : size;
}

}  // namespace Platform::Analytics
