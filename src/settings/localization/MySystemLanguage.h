#pragma once
// MySystemLanguage: the phone's own language, as the locale names it, before it is matched to one of
// the game's languages by name (Catalan has no table of its own and ends up as English).
#include <string_view>

namespace Tarnwick::Utility {

enum class MySystemLanguage : int {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
    Hindi,
    ChineseHK,
    ChineseTW,
    Croatian,
    Luxembourgish,
    Malay,
};

// The value's name ("ChineseTW"); "Unknown" for a number outside the list.
std::string_view ToString(MySystemLanguage language);

}  // namespace Tarnwick::Utility
