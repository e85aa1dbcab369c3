#pragma once
// ParTable: the proved fewest pours of each shipped level, beside the level files (the files' own
// format stays as it is). One JSON object keyed by a level file's name without ".txt" ("Level_12",
// "C_Level_3"), each entry {"par": N, "path": [source, target, ...]} with 1-based bottle numbers.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Utility {

struct ParEntry {
    int par = -1;
    std::vector<int> path;
};

class ParTable {
  public:
    // "ParTable.json" in the levels folder; the game loads it as the text asset "Levels_ParTable".
    static constexpr std::string_view FileName = "ParTable.json";
    static constexpr std::string_view Location = "Levels_ParTable";

    // False with a reason when the text is not a par table; entries that are not {par, path} with a
    // whole number of pours are skipped and named in `skipped`.
    static bool Parse(std::string_view text, ParTable& out, std::string& error,
                      std::vector<std::string>* skipped = nullptr);
    // One entry a line, keys in level order (numbered levels by number, then the daily levels).
    std::string ToJson() const;

    void Set(const std::string& name, ParEntry entry) { entries[name] = std::move(entry); }
    // Nothing when the level has no entry.
    const ParEntry* Find(const std::string& name) const;
    std::size_t Size() const { return entries.size(); }
    const std::map<std::string, ParEntry>& Entries() const { return entries; }

  private:
    std::map<std::string, ParEntry> entries;
};

}  // namespace Tarnwick::Utility
