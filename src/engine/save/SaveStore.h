#pragma once
// SaveStore: the player's records on disk, one JSON file per record under the data folder
// (<folder>/<name>.json holding {"<key>": value}). Writes replace the file atomically (temporary file,
// fsync, rename), so a crash mid-write keeps the previous record. A file that does not parse is moved
// aside as "<name>.json.damaged-<UTC time>" and read as missing, so the game starts from defaults
// without destroying what was there. Records that must change together (a won level) are written
// through a journal: the whole set goes to one file first, then to the records, and a start that finds
// the journal still there completes the set before anything reads a record.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class SaveStore {
  public:
    explicit SaveStore(std::filesystem::path folder);

    // The data folder: explicit (--data-dir) when given, else $XDG_DATA_HOME/drovak, else
    // ~/.local/share/drovak.
    static std::filesystem::path ResolveDataFolder(const std::string& explicitFolder = "");
    // Record names come from the game's type names; anything that could name another path is refused:
    // empty, separators, "..", a leading dot, control characters.
    static bool IsValidName(std::string_view name);

    // The process-wide store the game uses (set up by the program before the game starts).
    static void SetDefaultFolder(const std::filesystem::path& folder);
    static SaveStore& Default();

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path PathOf(const std::string& name) const;

    // Store value under key in the file name; false (and a log line) when it cannot be written.
    bool Write(const std::string& name, const std::string& key, const nlohmann::json& value);
    // The value under key in the file name; nothing when the file or key is absent, or the file is
    // damaged (then moved aside).
    std::optional<nlohmann::json> Read(const std::string& name, const std::string& key);
    bool Exists(const std::string& name) const;
    bool Delete(const std::string& name);
    // Moves the file aside as damaged (also used when a record parses but cannot be converted).
    void SetAside(const std::string& name, const std::string& reason);
    // Removes temporary files of writes that a killed process left ("<name>.json.tmp-<pid>" of a
    // process that no longer runs); answers how many.
    int ClearStaleTemporaries();

    // One record to write: its name (file and key) and value.
    using Entry = std::pair<std::string, nlohmann::json>;
    // Writes every entry or, after a crash part-way, leaves a journal that CompletePending finishes:
    // the journal is written first, then each record, then the journal goes. False when the journal
    // could not be written (then no record changed).
    bool WriteTogether(const std::vector<Entry>& entries);
    // Finishes a set of writes that a crash interrupted; a damaged journal is set aside. Answers how
    // many records it wrote.
    int CompletePending();
    // The journal's record name.
    static constexpr const char* kJournal = "Journal";

    // Typed records through nlohmann's to_json / from_json, file and key both named name.
    template <class T>
    bool Save(const std::string& name, const T& record) {
        return Write(name, name, nlohmann::json(record));
    }
    template <class T>
    std::optional<T> Load(const std::string& name) {
        auto value = Read(name, name);
        if (!value) return std::nullopt;
        try {
            return value->template get<T>();
        } catch (const std::exception& e) {
            SetAside(name, e.what());
            return std::nullopt;
        }
    }

    // Atomic replace of any file: temporary beside it, write, fsync, rename, fsync the folder.
    static bool WriteFileAtomically(const std::filesystem::path& path, const std::string& content,
                                    std::string& error);

  private:
    // Something named like a record that is no file (a folder, a pipe, a link to nothing) is set aside
    // so the record can be written again; answers whether a readable file is there.
    bool IsReadableFile(const std::string& name);

    std::filesystem::path folder_;
};

}  // namespace Engine
