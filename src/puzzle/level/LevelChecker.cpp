/*
 * Tests levels from the outside in and returns the first problem as a sentence, or an empty string
 * when there is none. Structure comes first, so a replay only starts on a board of whole bottles.
 * CheckText puts decoding in front of CheckLevel. CheckFolder does the same for each .txt file,
 * collects the complaints instead of stopping, and adds CheckPar when a par table was parsed.
 * CheckPar expects a level that CheckLevel has passed, and both end in ReplayReason. CheckPlayable
 * stands apart, as it replays nothing.
 */
#include "puzzle/level/LevelChecker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "puzzle/board/BoardModel.h"
#include "puzzle/level/LevelFile.h"

namespace Tarnwick::Utility {
namespace {

// Empty when replaying path (1-based pairs) with the game's pour rule on the level's board sorts it,
// else why not. `what` names the path in the final complaint, `stepPrefix` in a step's.
std::string ReplayReason(const std::vector<int>& ids, const std::vector<int>& path, const std::string& what,
                         const std::string& stepPrefix) {
    // The board is built afresh for each replay, and every pour acts on what the earlier ones
    // left, so a wrong pour may only show as an illegal one later on.
    Puzzle::BoardModel board = Puzzle::BoardModel::FromLevelIds(ids);
    const int bottles = board.Count();
    // Written as k + 1 < size so that an empty path runs no pour at all. Both callers have already
    // made sure that the length is even.
    for (std::size_t k = 0; k + 1 < path.size(); k += 2) {
        const int source = path[k];
        const int target = path[k + 1];
        const std::string step = stepPrefix + "pour " + std::to_string(k / 2 + 1) + " (" +
                                 std::to_string(source) + "->" + std::to_string(target) + ")";
        // This has to come before Pour, which takes 0-based numbers: a source of 0 would reach it
        // as -1.
        if (source < 1 || source > bottles || target < 1 || target > bottles || source == target)
            return step + " names no bottle pair";
        if (board.Pour(source - 1, target - 1).count == 0) return step + " is not a legal pour";
    }
    // An empty path gets here too, and passes only if the board starts out sorted.
    if (!board.IsSolved()) return what + " does not sort the board";
    return {};
}

}  // namespace

std::string LevelChecker::CheckLevel(const LevelData& level) {
    // An empty ids passes this test, as 0 divides by 4, and is caught by the bottle count below.
    if (level.ids.size() % 4 != 0)
        return "ids length " + std::to_string(level.ids.size()) + " is not a multiple of 4";
    const int bottles = static_cast<int>(level.ids.size() / 4);
    if (bottles < 1 || bottles > MaxBottles)
        return std::to_string(bottles) + " bottles (expected 1 to " + std::to_string(MaxBottles) + ")";
    std::map<int, int> units;
    for (int b = 0; b < bottles; ++b) {
        bool liquidSeen = false;
        for (int k = 0; k < 4; ++k) {
            // Bottle b owns ids 4b to 4b + 3, top unit first: b = 2 reads ids 8 to 11.
            const int v = level.ids[4 * b + k];
            if (v < 0)
                return "bottle " + std::to_string(b + 1) + " holds the negative colour " + std::to_string(v);
            // Going from the top down, a 0 after liquid is a gap beneath it: 0,0,3,3 passes, while
            // 0,3,0,3 fails at k = 2.
            if (v == 0 && liquidSeen)
                return "bottle " + std::to_string(b + 1) + " has an empty unit under liquid";
            if (v != 0) liquidSeen = true, ++units[v];
        }
    }
    // Colour ids have no upper limit here, unlike in CheckPlayable. The map is ordered, so the
    // lowest faulty colour is the one reported.
    for (const auto& [color, count] : units)
        if (count != 4) return "colour " + std::to_string(color) + " has " + std::to_string(count) + " units";
    if (level.hintPath.size() % 2 != 0) return "hintPath has an odd length";
    // A minSteps of 3 needs 6 numbers. The length is known to be even by now, so the halved size
    // in the message is the exact number of pours.
    if (static_cast<std::size_t>(level.minSteps) * 2 != level.hintPath.size() || level.minSteps < 0)
        return "minSteps " + std::to_string(level.minSteps) + " but hintPath holds " +
               std::to_string(level.hintPath.size() / 2) + " pours";

    return ReplayReason(level.ids, level.hintPath, "hintPath", "");
}

std::string LevelChecker::CheckPlayable(const LevelData& level, int maxColour) {
    if (level.ids.empty()) return "no bottles";
    if (level.ids.size() % 4 != 0)
        return "ids length " + std::to_string(level.ids.size()) + " is not a multiple of 4";
    const int bottles = static_cast<int>(level.ids.size() / 4);
    if (bottles > MaxBottles)
        return std::to_string(bottles) + " bottles (at most " + std::to_string(MaxBottles) + ")";
    std::map<int, int> units;
    bool sorted = true;
    for (int b = 0; b < bottles; ++b) {
        bool liquidSeen = false;
        for (int k = 0; k < 4; ++k) {
            const int v = level.ids[4 * b + k];
            // 0 gets through as an empty unit; the limit applies to real colours only.
            if (v < 0 || v > maxColour)
                return "bottle " + std::to_string(b + 1) + " holds colour " + std::to_string(v) +
                       " (colours are 1 to " + std::to_string(maxColour) + ")";
            if (v == 0 && liquidSeen)
                return "bottle " + std::to_string(b + 1) + " has an empty unit under liquid";
            if (v != 0) liquidSeen = true, ++units[v];
            // Each unit is compared with the top one of its bottle. 0,0,0,0 and 5,5,5,5 leave the
            // flag set, while 0,5,5,5 clears it, so a colour that is together but not filling its
            // bottle counts as unsorted.
            if (v != level.ids[4 * b]) sorted = false;
        }
    }
    for (const auto& [color, count] : units)
        if (count != 4) return "colour " + std::to_string(color) + " has " + std::to_string(count) + " units";
    if (sorted) return "the board is sorted already";
    return {};
}

// Shows that the level can be sorted in par pours, not that fewer are impossible. The path is
// judged by itself and never compared with hintPath.
std::string LevelChecker::CheckPar(const LevelData& level, const ParEntry* entry) {
    if (!entry) return "no par in " + std::string(ParTable::FileName);
    if (entry->par > level.minSteps)
        return "par " + std::to_string(entry->par) + " is above minSteps " + std::to_string(level.minSteps);
    // A par of -1, the default of ParEntry, passes the test above but turns into a huge unsigned
    // number here, which no path length matches.
    if (entry->path.size() != 2 * static_cast<std::size_t>(entry->par))
        return "par " + std::to_string(entry->par) + " but its path holds " +
               std::to_string(entry->path.size() / 2) + " pours";
    return ReplayReason(level.ids, entry->path, "par path", "par path ");
}

std::string LevelChecker::CheckText(std::string_view text, const std::string& key) {
    LevelData level;
    std::string error;
    if (!LevelFile::TryRead(text, level, error, key)) return error;
    return CheckLevel(level);
}

std::vector<LevelChecker::Failure> LevelChecker::CheckFolder(const std::string& folder, int* checked,
                                                             const std::string& key) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The overload taking an error code answers false for a missing folder instead of throwing, so
    // the caller sees a LevelFileError.
    if (!fs::is_directory(folder, error)) throw LevelFileError("\"" + folder + "\" is not a folder");
    std::vector<fs::path> files;
    // If the folder cannot be opened, the iterator starts at its end and sets error: the loop does
    // nothing and the test after it reports the reason.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (error) throw LevelFileError("cannot list \"" + folder + "\": " + error.message());
    // Directory order is unspecified; sorting makes the report come out the same each time.
    std::sort(files.begin(), files.end());
    std::vector<Failure> failures;
    const auto read = [](const fs::path& path, std::string& text) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream whole;
        whole << in.rdbuf();
        text = whole.str();
        // An empty file sets the fail state of `whole`, not of `in`, so it counts as read and is
        // refused by the decoder.
        return static_cast<bool>(in);
    };
    ParTable table;
    bool hasTable = false;
    const fs::path tablePath = fs::path(folder) / ParTable::FileName;
    // A folder without a table is no failure: its levels are then checked without par.
    if (fs::exists(tablePath, error)) {
        std::string text, reason;
        std::vector<std::string> skipped;
        hasTable = read(tablePath, text) && ParTable::Parse(text, table, reason, &skipped);
        // A table that fails is reported once here, and hasTable stays false so that each level is
        // not blamed for a missing par as well. The reason is empty only when reading failed,
        // because Parse sets one whenever it returns false.
        if (!hasTable)
            failures.push_back({std::string(ParTable::FileName), reason.empty() ? "cannot be read" : reason});
        for (const std::string& name : skipped)
            failures.push_back(
                {std::string(ParTable::FileName), "entry \"" + name + "\" is not {par, path}"});
    }
    for (const fs::path& path : files) {
        std::string text;
        // This text survives only when the file cannot be read; after that either TryRead or
        // CheckLevel replaces it.
        std::string reason = "cannot be read";
        LevelData level;
        if (read(path, text) && LevelFile::TryRead(text, level, reason, key)) {
            reason = CheckLevel(level);
            // Par is looked at only for a level found sound, under the name without its extension:
            // Level_12.txt asks for "Level_12". An entry skipped above is missing here, so it can
            // lead to a second failure under the level's name.
            if (reason.empty() && hasTable) reason = CheckPar(level, table.Find(path.stem().string()));
        }
        if (!reason.empty()) failures.push_back({path.filename().string(), reason});
    }
    if (checked) *checked = static_cast<int>(files.size());
    return failures;
}

}  // namespace Tarnwick::Utility
