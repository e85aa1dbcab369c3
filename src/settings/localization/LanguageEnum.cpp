/*
 * Maps each language value to its name and its language code through one table indexed by the
 * enum's number. IsShipped guards the lookups by value, since the number may come from a damaged
 * settings record. Names and values convert both ways for the shipped languages and Unset.
 */
#include "settings/localization/LanguageEnum.h"

#include <array>

namespace Tarnwick::Utility {
namespace {

// Both views point at string literals, so they stay valid for the whole run and LanguageCode can
// return one without copying.
struct LanguageInfo {
    std::string_view name;
    std::string_view code;
};

// Indexed by value, English first.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {"English", "en"},      {"French", "fr"},
    {"German", "de"},       {"Portuguese", "pt-BR"},
    {"Spanish", "es"},      {"Italian", "it"},
    {"Hungarian", "hu"},    {"Dutch", "nl"},
    {"Polish", "pl"},       {"Czech", "cs"},
    {"Swedish", "sv"},      {"Romanian", "ro"},
    {"Danish", "da"},       {"Finnish", "fi"},
    {"Indonesian", "id"},   {"Norwegian", "nb"},
    {"Bulgarian", "bg"},    {"Croatian", "hr"},
    {"Estonian", "et"},     {"Greek", "el"},
    {"Icelandic", "is"},    {"Latvian", "lv"},
    {"Lithuanian", "lt"},   {"Luxembourgish", "lb"},
    {"Russian", "ru"},      {"SerboCroatian", "sr-Cyrl"},
    {"Slovak", "sk"},       {"Slovenian", "sl"},
    {"Turkish", "tr"},      {"Ukrainian", "uk"},
    {"Arabic", "ar"},       {"ChineseSimplified", "zh-CN"},
    {"ChineseTW", "zh-TW"}, {"Hindi", "hi"},
    {"Japanese", "ja"},     {"Korean", "ko"},
    {"Malay", "ms"},        {"Thai", "th"},
    {"Vietnamese", "vi"},
}};

}  // namespace

bool IsShipped(LanguageEnum language) {
    const int value = static_cast<int>(language);
    // Vietnamese is 38, the last value accepted; Unset (-1) and a stray 57 both fail. Table
    // lookups by value rely on this test.
    return value >= 0 && value < kLanguageCount;
}

bool IsRightToLeft(LanguageEnum language) {
    // Hebrew, Persian or Urdu join this list the day the game ships a table for them.
    return language == LanguageEnum::Arabic;
}

std::string ToString(LanguageEnum language) {
    // Unset has no row in the table, so it is answered first; otherwise it would come out as "-1".
    if (language == LanguageEnum::Unset) return "Unset";
    if (!IsShipped(language)) return std::to_string(static_cast<int>(language));
    return std::string(kLanguages[static_cast<std::size_t>(language)].name);
}

std::optional<LanguageEnum> ParseLanguageEnum(std::string_view name) {
    // The counterpart of the special case in ToString. Digit names such as "57" have no
    // counterpart and give nothing.
    if (name == "Unset") return LanguageEnum::Unset;
    for (int i = 0; i < kLanguageCount; ++i)
        if (kLanguages[static_cast<std::size_t>(i)].name == name) return static_cast<LanguageEnum>(i);
    return std::nullopt;
}

std::string_view LanguageCode(LanguageEnum language) {
    // The fallback is wrapped in a string_view so that both branches have the same type.
    return IsShipped(language) ? kLanguages[static_cast<std::size_t>(language)].code : std::string_view("en");
}

}  // namespace Tarnwick::Utility
