#pragma once
// LevelFile: reads and writes level files. A file is Base64 of the enciphered JSON {"hintPath", "ids",
// "minSteps"}, optionally behind a UTF-8 byte-order mark. Reading is a pure function of the text so the
// game's level loader and the producer's tools share it. Also maps level numbers to asset locations.
#include <string>
#include <string_view>

#include "puzzle/level/LevelData.h"
#include "puzzle/level/LevelFileError.h"
#include "puzzle/level/SafetyUtils.h"

namespace Tarnwick::Utility {

class LevelFile {
  public:
    // The numbered levels are files 1 to 1000; from 1001 on play cycles through files 501..999, 500.
    static int NumberedFileNumber(int level);
    // "Levels_Level_{n}" / "Levels_C_Level_{d}": the asset locations the game loads.
    static std::string NumberedLocation(int level);
    static std::string DailyLocation(int day);
    // "Level_{n}.txt" / "C_Level_{n}.txt": the file names under assets/levels.
    static std::string NumberedFileName(int fileNumber);
    static std::string DailyFileName(int day);

    // File text (Base64, maybe behind a byte-order mark) to an initialised LevelData. Throws LevelFileError.
    static LevelData Read(std::string_view text, const std::string& key = SafetyUtils::SecretKey());
    // The same without exceptions: false and a reason for a damaged file.
    static bool TryRead(std::string_view text, LevelData& level, std::string& error,
                        const std::string& key = SafetyUtils::SecretKey());
    // Plain level JSON to an initialised LevelData; "minSteps" defaults to 0 and "hintPath" to none.
    static LevelData ParseJson(std::string_view json);
    // {"hintPath":[...],"ids":[...],"minSteps":N}
    static std::string ToJson(const LevelData& level);
    // The enciphered file content (no byte-order mark). Throws LevelFileError when the key is unusable.
    static std::string Write(const LevelData& level, const std::string& key = SafetyUtils::SecretKey());

    // Text after a leading UTF-8 byte-order mark, if any.
    static std::string_view SkipByteOrderMark(std::string_view text);
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
};

}  // namespace Tarnwick::Utility
