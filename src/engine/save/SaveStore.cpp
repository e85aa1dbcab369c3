/*
 * Stores each record as one JSON file in a folder, with the value under a key in a root object.
 * Every record write goes to a temporary file that is then renamed over the real one, so a reader
 * finds the old content or the new, not a half. WriteTogether first puts a group of records in a
 * journal record, and CompletePending replays a journal that an interrupted run left behind. Files
 * that cannot be used are renamed rather than deleted, and the record then reads as absent.
 * CompletePending belongs at start-up, before records are read or written.
 */
#include "engine/save/SaveStore.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

#include "config/OutsideJson.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

std::unique_ptr<SaveStore>& DefaultSlot() {
    static std::unique_ptr<SaveStore> store;
    return store;
}

// Has a resolution of one second, so two calls can return the same text; SetAside adds a number
// for that case.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

// write may take fewer bytes than asked: if 4 of 10 are accepted, the loop goes on with the other
// 6. A signal before any byte was written (EINTR) is simply retried. On failure errno is left for
// the caller to report.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

// The first usable source wins: the explicit folder, XDG_DATA_HOME, HOME, then the current
// directory. The folder is only named here; the first write creates it.
std::filesystem::path SaveStore::ResolveDataFolder(const std::string& explicitFolder) {
    if (!explicitFolder.empty()) return std::filesystem::path(explicitFolder);
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "drovak";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "drovak";
    return std::filesystem::current_path() / "drovak-data";
}

// Names become file names, so this keeps a record directly inside the folder: no separators, no
// "..", no hidden files. The limit of 128 counts bytes, not characters.
bool SaveStore::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        // Where char is signed, the bytes of UTF-8 letters are negative and would pass for control
        // characters in the test below; as unsigned they are 0x80 or more and are allowed.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f || c == ':') return false;
    }
    return true;
}

void SaveStore::SetDefaultFolder(const std::filesystem::path& folder) {
    DefaultSlot() = std::make_unique<SaveStore>(folder);
}

SaveStore& SaveStore::Default() {
    auto& slot = DefaultSlot();
    if (!slot) slot = std::make_unique<SaveStore>(ResolveDataFolder());
    return *slot;
}

std::filesystem::path SaveStore::PathOf(const std::string& name) const {
    return folder_ / (name + ".json");
}

// The order carries the guarantee: fill the temporary file, fsync it, then rename. Renaming before
// the fsync could leave an empty or partial record after a power cut. When this returns false,
// error holds the reason and the previous file is still in place.
bool SaveStore::WriteFileAtomically(const std::filesystem::path& path, const std::string& content,
                                    std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot create " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    // Being in the same folder keeps the rename within one file system, where it is atomic. The
    // process id keeps two running copies off each other's temporary file, and
    // ClearStaleTemporaries reads it back from the name, so both must use the same pattern.
    const std::filesystem::path temp = path.string() + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool ok = WriteAll(fd, content.data(), content.size()) && ::fsync(fd) == 0;
    // close may overwrite errno, so the cause of the failed write is kept first.
    const int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        error = "cannot write " + temp.string() + ": " + std::strerror(savedErrno);
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path.string() + ": " + std::strerror(errno);
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The rename itself must reach the disk, or a power cut could bring back the old directory entry.
    const int dirFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// More than a query: anything in the record's place that is not a regular file, or a link to one,
// is moved aside. Write calls it for that effect alone. False means either that nothing was there
// or that something was and is now out of the way.
bool SaveStore::IsReadableFile(const std::string& name) {
    const std::filesystem::path path = PathOf(name);
    std::error_code ec;
    // Looks at the link itself, because status follows links and would report a dangling one as a
    // missing file.
    const auto entry = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(entry)) return false;
    const auto target = std::filesystem::status(path, ec);
    if (std::filesystem::is_regular_file(target)) return true;
    const char* what = std::filesystem::is_symlink(entry) && !std::filesystem::exists(target)
                           ? "a link to nothing"
                       : std::filesystem::is_directory(target) ? "a folder"
                       : std::filesystem::is_fifo(target)      ? "a pipe"
                                                               : "not a file";
    SetAside(name, what);
    return false;
}

// Handles names such as "scores.json.tmp-4321"; whatever does not fit that pattern is left alone.
// A folder that cannot be opened gives an empty loop and 0.
int SaveStore::ClearStaleTemporaries() {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string file = entry.path().filename().string();
        const auto mark = file.rfind(".json.tmp-");
        if (mark == std::string::npos || !IsValidName(file.substr(0, mark))) continue;
        // 10 is the length of ".json.tmp-".
        const std::string digits = file.substr(mark + 10);
        // At most nine digits means at most 999999999, which fits both stol and a 32-bit pid_t.
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // Another copy of the game may be writing right now; only the dead leave their files for good.
        if (pid != ::getpid() && (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH)) continue;
        std::error_code removeError;
        if (std::filesystem::remove(entry.path(), removeError)) ++removed;
    }
    if (removed > 0) Log::Info("[save] removed {} temporary files left by interrupted writes", removed);
    return removed;
}

// Replaces the whole file: other keys the record held before are not kept.
bool SaveStore::Write(const std::string& name, const std::string& key, const nlohmann::json& value) {
    if (!IsValidName(name)) {
        Log::Warning("[save] refused record name '{}'", name.c_str());
        return false;
    }
    // A folder or pipe in the record's place would make every write fail.
    IsReadableFile(name);
    nlohmann::json root = nlohmann::json::object();
    root[key] = value;
    std::string error;
    if (!WriteFileAtomically(PathOf(name), root.dump(1, '\t') + "\n", error)) {
        Log::Warning("[save] {}: {}", name.c_str(), error.c_str());
        return false;
    }
    return true;
}

std::optional<nlohmann::json> SaveStore::Read(const std::string& name, const std::string& key) {
    if (!IsValidName(name)) {
        Log::Warning("[save] refused record name '{}'", name.c_str());
        return std::nullopt;
    }
    const std::filesystem::path path = PathOf(name);
    // Opening a pipe would wait for a writer for ever: only a plain file is opened.
    if (!IsReadableFile(name)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    in.close();
    std::string why = "not a JSON object";
    nlohmann::json root = Drovak::OutsideJson::ParseWhy(&why, buffer.str());
    if (root.is_discarded() || !root.is_object()) {
        SetAside(name, why);
        return std::nullopt;
    }
    auto it = root.find(key);
    // A sound file without the key is not damage, so it stays where it is.
    if (it == root.end()) return std::nullopt;
    return *it;
}

// Once the journal is on disk the group counts as saved, so true can also mean that some records
// still wait for CompletePending. False means no record was touched: all names are checked first,
// and the journal is written before the first record.
bool SaveStore::WriteTogether(const std::vector<Entry>& entries) {
    if (entries.empty()) return true;
    nlohmann::json journal = nlohmann::json::array();
    for (const auto& [name, value] : entries) {
        if (!IsValidName(name)) {
            Log::Warning("[save] refused record name '{}'", name.c_str());
            return false;
        }
        journal.push_back({{"name", name}, {"value", value}});
    }
    if (!Write(kJournal, kJournal, journal)) return false;
    bool all = true;
    // Write stands left of && so that one failure does not skip the remaining records.
    for (const auto& [name, value] : entries) all = Write(name, name, value) && all;
    // A record that could not be written stays in the journal for the next start to try again.
    if (!all) return true;
    std::error_code ec;
    std::filesystem::remove(PathOf(kJournal), ec);
    // The journal must be gone for good before any later write: brought back by a power cut it would
    // replay older values over newer ones.
    const int dirFd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// Replaying is harmless for records that had already been written, since each Write replaces the
// file with the same value. If one fails, the journal stays and the next call repeats them all.
// Returns how many were written.
int SaveStore::CompletePending() {
    auto journal = Read(kJournal, kJournal);
    if (!journal) return 0;
    bool shaped = journal->is_array();
    // The whole list is checked before the first write, so a malformed journal changes no record.
    // contains has to come before [], because indexing a const json object with a missing key is
    // undefined. An entry named like the journal is refused, as replaying it would overwrite the
    // journal itself.
    if (shaped)
        for (const auto& entry : *journal)
            shaped = shaped && entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                     IsValidName(entry["name"].get<std::string>()) && entry.contains("value") &&
                     entry["name"].get<std::string>() != kJournal;
    if (!shaped) {
        SetAside(kJournal, "not a list of records");
        return 0;
    }
    int written = 0;
    bool all = true;
    for (const auto& entry : *journal) {
        if (Write(entry["name"].get<std::string>(), entry["name"].get<std::string>(), entry["value"]))
            ++written;
        else
            all = false;
    }
    Log::Info("[save] completed an interrupted write of {} records", written);
    if (all) {
        std::error_code ec;
        std::filesystem::remove(PathOf(kJournal), ec);
    }
    return written;
}

// Unlike Read, this moves nothing aside and does not look at the content, so Read may still return
// nothing for a record that exists.
bool SaveStore::Exists(const std::string& name) const {
    if (!IsValidName(name)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

// False covers a refused name, a file that was not there and a failed removal alike.
bool SaveStore::Delete(const std::string& name) {
    if (!IsValidName(name)) {
        Log::Warning("[save] refused record name '{}'", name.c_str());
        return false;
    }
    std::error_code ec;
    return std::filesystem::remove(PathOf(name), ec);
}

// The new name no longer ends in ".json", so no record name leads to it and the next Write starts
// a fresh file.
void SaveStore::SetAside(const std::string& name, const std::string& reason) {
    if (!IsValidName(name)) return;
    const std::filesystem::path path = PathOf(name);
    std::filesystem::path aside = path.string() + ".damaged-" + UtcStamp();
    std::error_code ec;
    // rename would silently replace an earlier damaged copy, so a free name is sought first: a
    // second one within the same second gets "-2", a third "-3".
    for (int n = 2; std::filesystem::exists(aside, ec); ++n)
        aside = path.string() + ".damaged-" + UtcStamp() + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    if (ec)
        Log::Warning("[save] {} is damaged ({}) and could not be moved aside: {}", name.c_str(),
                     reason.c_str(), ec.message().c_str());
    else
        Log::Warning("[save] {} is damaged ({}); kept as {}, reading defaults", name.c_str(), reason.c_str(),
                     aside.filename().c_str());
}

}  // namespace Engine
