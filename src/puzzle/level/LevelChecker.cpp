#include "puzzle/level/LevelChecker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "puzzle/board/BoardModel.h"
#include "puzzle/level/LevelFile.h"

namespace Tarnwick::Utility {

std::string LevelChecker::CheckLevel(const LevelData& level) {
    if (level.ids.size() % 4 != 0)
        return "ids length " + std::to_string(level.ids.size()) + " is not a multiple of 4";
    const int bottles = static_cast<int>(level.ids.size() / 4);
    if (bottles < 1 || bottles > MaxBottles)
        return std::to_string(bottles) + " bottles (expected 1 to " + std::to_string(MaxBottles) + ")";
    std::map<int, int> units;
    for (int b = 0; b < bottles; ++b) {
        bool liquidSeen = false;
        for (int k = 0; k < 4; ++k) {
            const int v = level.ids[4 * b + k];
            if (v < 0)
                return "bottle " + std::to_string(b + 1) + " holds the negative colour " + std::to_string(v);
            if (v == 0 && liquidSeen)
                return "bottle " + std::to_string(b + 1) + " has an empty unit under liquid";
            if (v != 0) liquidSeen = true, ++units[v];
        }
    }
    for (const auto& [color, count] : units)
        if (count != 4) return "colour " + std::to_string(color) + " has " + std::to_string(count) + " units";
    if (level.hintPath.size() % 2 != 0) return "hintPath has an odd length";
    if (static_cast<std::size_t>(level.minSteps) * 2 != level.hintPath.size() || level.minSteps < 0)
        return "minSteps " + std::to_string(level.minSteps) + " but hintPath holds " +
               std::to_string(level.hintPath.size() / 2) + " pours";

    Puzzle::BoardModel board = Puzzle::BoardModel::FromLevelIds(level.ids);
    for (std::size_t k = 0; k < level.hintPath.size(); k += 2) {
        const int source = level.hintPath[k];
        const int target = level.hintPath[k + 1];
        const std::string step = "pour " + std::to_string(k / 2 + 1) + " (" + std::to_string(source) + "->" +
                                 std::to_string(target) + ")";
        if (source < 1 || source > bottles || target < 1 || target > bottles || source == target)
            return step + " names no bottle pair";
        const int from = source - 1;
        const int to = target - 1;
        if (board.Pour(from, to).count == 0) return step + " is not a legal pour";
    }
    if (!board.IsSolved()) return "hintPath does not sort the board";
    return {};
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
    if (!fs::is_directory(folder, error)) throw LevelFileError("\"" + folder + "\" is not a folder");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (error) throw LevelFileError("cannot list \"" + folder + "\": " + error.message());
    std::sort(files.begin(), files.end());
    std::vector<Failure> failures;
    for (const fs::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string reason = in ? CheckText(text.str(), key) : std::string("cannot be read");
        if (!reason.empty()) failures.push_back({path.filename().string(), reason});
    }
    if (checked) *checked = static_cast<int>(files.size());
    return failures;
}

}  // namespace Tarnwick::Utility
