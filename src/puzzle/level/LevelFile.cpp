/*
 * Turns the text of a level file into a LevelData and back. Read drops the byte-order mark,
 * deciphers through SafetyUtils and passes the JSON to ParseJson, which checks the types of the
 * fields and derives the bottles' runs last. Whether the board makes sense is barely judged here:
 * only negative ids are refused. Problems travel as exceptions, which TryRead turns into a reason.
 * Write goes the opposite way through ToJson and Encrypt.
 */
#include "puzzle/level/LevelFile.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "config/OutsideJson.h"
#include "puzzle/level/SafetyUtils.h"

namespace Tarnwick::Utility {
namespace {

std::vector<int> IntArray(const nlohmann::json& value, const char* name) {
    if (!value.is_array()) throw LevelFileError(std::string("\"") + name + "\" is not an array");
    std::vector<int> out;
    out.reserve(value.size());
    for (const auto& item : value) {
        if (!item.is_number_integer())
            throw LevelFileError(std::string("\"") + name + "\" holds a non-integer");
        // Read in the wider type first, so that a number such as 3000000000 is caught instead of
        // being cut down to an int.
        const auto v = item.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw LevelFileError(std::string("\"") + name + "\" holds a number out of range");
        out.push_back(static_cast<int>(v));
    }
    return out;
}

}  // namespace

int LevelFile::NumberedFileNumber(int level) {
    // 1000 stays 1000, 1001 gives 1 + 500 = 501, 1499 gives 999 and 1500 gives 500, after which
    // the cycle starts again at 501.
    return level <= 1000 ? level : level % 500 + 500;
}

std::string LevelFile::NumberedLocation(int level) {
    return "Levels_Level_" + std::to_string(NumberedFileNumber(level));
}

std::string LevelFile::DailyLocation(int day) {
    return "Levels_C_Level_" + std::to_string(day);
}

// Takes a file number, not a level number: the folding of levels above 1000 has to be done before
// the call.
std::string LevelFile::NumberedFileName(int fileNumber) {
    return "Level_" + std::to_string(fileNumber) + ".txt";
}

std::string LevelFile::DailyFileName(int day) {
    return "C_Level_" + std::to_string(day) + ".txt";
}

std::string_view LevelFile::SkipByteOrderMark(std::string_view text) {
    // substr stops at the end of the text, so a text shorter than the mark simply compares
    // unequal.
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) text.remove_prefix(ByteOrderMark.size());
    return text;
}

LevelData LevelFile::Read(std::string_view text, const std::string& key) {
    const std::string plain = SafetyUtils::Decrypt(std::string(SkipByteOrderMark(text)), key);
    return ParseJson(plain);
}

bool LevelFile::TryRead(std::string_view text, LevelData& level, std::string& error, const std::string& key) {
    try {
        // The assignment happens only after Read has succeeded, so a damaged file leaves the
        // caller's level as it was.
        level = Read(text, key);
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

LevelData LevelFile::ParseJson(std::string_view json) {
    std::string why;
    const auto root = Drovak::OutsideJson::ParseWhy(&why, json);
    if (root.is_discarded()) throw LevelFileError("level text is " + why);
    if (!root.is_object()) throw LevelFileError("level JSON is not an object");
    LevelData level;
    // A board without "ids" has nothing to lay out: a damaged file, not an empty level.
    const auto ids = root.find("ids");
    // A null counts as missing, but an empty array is accepted and gives a level without bottles.
    if (ids == root.end() || ids->is_null()) throw LevelFileError("level JSON has no \"ids\"");
    level.ids = IntArray(*ids, "ids");
    for (int id : level.ids)
        if (id < 0) throw LevelFileError("\"ids\" holds the negative colour id " + std::to_string(id));
    if (const auto steps = root.find("minSteps"); steps != root.end() && !steps->is_null()) {
        if (!steps->is_number_integer()) throw LevelFileError("\"minSteps\" is not an integer");
        level.minSteps = steps->get<int>();
    }
    if (const auto hint = root.find("hintPath"); hint != root.end() && !hint->is_null())
        level.hintPath = IntArray(*hint, "hintPath");
    // Has to follow the filling of ids, from which it builds pipeDatas.
    level.Init();
    return level;
}

std::string LevelFile::ToJson(const LevelData& level) {
    // The ordered type writes the fields in the order they are assigned. pipeDatas is left out
    // because reading rebuilds it from ids.
    nlohmann::ordered_json root;
    root["hintPath"] = level.hintPath;
    root["ids"] = level.ids;
    root["minSteps"] = level.minSteps;
    return root.dump();
}

std::string LevelFile::Write(const LevelData& level, const std::string& key) {
    const std::string text = SafetyUtils::Encrypt(ToJson(level), key);
    // Encrypt reports failure as an empty text. Success cannot look like that, since padding makes
    // even an empty input one full block.
    if (text.empty()) throw LevelFileError("cannot encipher the level (check \"levelCipherKey\")");
    return text;
}

}  // namespace Tarnwick::Utility
