#pragma once
// DataFolder: where the platform services keep their files (analytics log, crash reports, consent):
// the program's --data-dir when it set one, else $XDG_DATA_HOME/drovak, else ~/.local/share/drovak,
// the same folder as the player's records.
#include <filesystem>

namespace Platform {

class DataFolder {
  public:
    static void Set(const std::filesystem::path& folder);
    static std::filesystem::path Get();
    // A sub-folder, created when missing (empty path and a log line when it cannot be).
    static std::filesystem::path Sub(const std::string& name);
};

}  // namespace Platform
