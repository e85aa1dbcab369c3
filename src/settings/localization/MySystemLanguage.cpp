/*
 * Turns a MySystemLanguage value into its name by using the number as an index into a fixed table,
 * so the table must follow the enum's order entry for entry.
 */
#include "settings/localization/MySystemLanguage.h"

#include <array>

namespace Tarnwick::Utility {

std::string_view ToString(MySystemLanguage language) {
    // The array size catches a surplus name at compile time but not a lacking one: a shorter list
    // would leave empty names at the end.
    static constexpr std::array<std::string_view, 49> kNames{
        "Afrikaans",
        "Arabic",
        "Basque",
        "Belarusian",
        "Bulgarian",
        "Catalan",
        "Chinese",
        "Czech",
        "Danish",
        "Dutch",
        "English",
        "Estonian",
        "Faroese",
        "Finnish",
        "French",
        "German",
        "Greek",
        "Hebrew",
        "Hungarian",
        "Icelandic",
        "Indonesian",
        "Italian",
        "Japanese",
        "Korean",
        "Latvian",
        "Lithuanian",
        "Norwegian",
        "Polish",
        "Portuguese",
        "Romanian",
        "Russian",
        "SerboCroatian",
        "Slovak",
        "Slovenian",
        "Spanish",
        "Swedish",
        "Thai",
        "Turkish",
        "Ukrainian",
        "Vietnamese",
        "ChineseSimplified",
        "ChineseTraditional",
        "Unknown",
        "Hindi",
        "ChineseHK",
        "ChineseTW",
        "Croatian",
        "Luxembourgish",
        "Malay",
    };
    const int value = static_cast<int>(language);
    // The test runs on the signed number, before the cast to an unsigned index could turn -1 into
    // a huge one. Value 48 gives "Malay", 49 gives "Unknown".
    if (value < 0 || value >= static_cast<int>(kNames.size())) return "Unknown";
    return kNames[static_cast<std::size_t>(value)];
}

}  // namespace Tarnwick::Utility
