// The level-file reader on any bytes: Base64, the cipher, UTF-8 and JSON of a damaged package, then
// the check of whether the board can be played. Every input must end in a level or a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/level/LevelChecker.h"
#include "puzzle/level/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelData level;
    std::string error;
    // The key is the build's, as the game reads it: inputs made with it reach the JSON stage.
    if (Tarnwick::Utility::LevelFile::TryRead(text, level, error))
        (void)Tarnwick::Utility::LevelChecker::CheckPlayable(level);
    // Plain JSON straight into the parser as well, so the mutations reach it without the cipher.
    try {
        LevelData plain = Tarnwick::Utility::LevelFile::ParseJson(text);
        (void)Tarnwick::Utility::LevelChecker::CheckPlayable(plain);
    } catch (const Tarnwick::Utility::LevelFileError&) {
    }
    return 0;
}
