#pragma once
// Preferences: the engine's small persistent integer settings ("FirstLaunch", "HasRating"), kept in
// memory and written to Preferences.json in the data folder only on Flush, like a phone app's
// key-value store. A damaged file is set aside and reads as empty.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine {

class Preferences {
  public:
    explicit Preferences(std::filesystem::path folder);

    // The process-wide preferences (set up by the program beside the save store).
    static void SetDefaultFolder(const std::filesystem::path& folder);
    static Preferences& Default();

    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the current values atomically; false (logged) on failure.
    bool Flush();

    std::filesystem::path FilePath() const { return folder_ / "Preferences.json"; }

  private:
    void Load();

    std::filesystem::path folder_;
    std::map<std::string, int> values_;
};

}  // namespace Engine
