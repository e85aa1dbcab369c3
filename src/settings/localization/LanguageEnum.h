#pragma once
// LanguageEnum: the 39 interface languages, in the order the language screen lists them and the
// settings record stores them (-1 until one is chosen). Its value names are also the names of the
// language tables ("Languages_French") and flags ("Flags_French").
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Utility {

enum class LanguageEnum : int {
    Unset = -1,
    English = 0,
    French,
    German,
    Portuguese,
    Spanish,
    Italian,
    Hungarian,
    Dutch,
    Polish,
    Czech,
    Swedish,
    Romanian,
    Danish,
    Finnish,
    Indonesian,
    Norwegian,
    Bulgarian,
    Croatian,
    Estonian,
    Greek,
    Icelandic,
    Latvian,
    Lithuanian,
    Luxembourgish,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Turkish,
    Ukrainian,
    Arabic,
    ChineseSimplified,
    ChineseTW,
    Hindi,
    Japanese,
    Korean,
    Malay,
    Thai,
    Vietnamese,
};

// How many languages the game ships (English .. Vietnamese).
inline constexpr int kLanguageCount = 39;

// The value's name ("ChineseTW"); a number outside the list is named by its digits ("57"), so a
// damaged setting still gives a readable table name.
std::string ToString(LanguageEnum language);
// The language of that exact name; nothing for any other text.
std::optional<LanguageEnum> ParseLanguageEnum(std::string_view name);
// Whether the value is one of the 39 languages.
bool IsShipped(LanguageEnum language);
// Whether the language is written right to left (of the shipped ones, Arabic); screens mirror for it.
bool IsRightToLeft(LanguageEnum language);
// The BCP 47 code of the language ("pt-BR", "zh-TW"), for the text engine's glyph forms; "en" for
// anything outside the list.
std::string_view LanguageCode(LanguageEnum language);

}  // namespace Tarnwick::Utility
