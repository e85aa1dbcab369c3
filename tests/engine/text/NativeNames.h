/*
 * Supplies the text tests with a compile-time table of languages, each with its own name and a
 * language code. One test matches the language field against the file names of the translation
 * tables to find the code for shaping; another lays out every name with its code.
 */
#pragma once
// The 39 interface languages' own names as the language screen shows them, with a language code
// for the ones whose glyph forms depend on it.
#include <array>
#include <string_view>

namespace DrovakTest {

// The views point at string literals, which live as long as the program, so entries can be copied
// freely.
struct NativeName {
    std::string_view language;  // the value's name
    std::string_view text;
    std::string_view code;
};

// The size is spelled out: an extra row fails to compile, while a missing one leaves an empty
// entry, whose layout has no quads and fails the native-name test.
inline constexpr std::array<NativeName, 39> kNativeNames{{
    {"English", "English", "en"},       {"French", "Français", "fr"},
    {"German", "Deutsch", "de"},        {"Portuguese", "Português", "pt"},
    {"Spanish", "Español", "es"},       {"Italian", "Italiano", "it"},
    {"Hungarian", "Magyar", "hu"},      {"Dutch", "Nederlands", "nl"},
    {"Polish", "Polski", "pl"},         {"Czech", "čeština", "cs"},
    {"Swedish", "Svenska", "sv"},       {"Romanian", "româna", "ro"},
    {"Danish", "Dansk", "da"},          {"Finnish", "Suomi", "fi"},
    {"Indonesian", "Indonesia", "id"},  {"Norwegian", "Norsk bokmal", "nb"},
    {"Bulgarian", "български", "bg"},   {"Croatian", "hrvatski", "hr"},
    {"Estonian", "eesti", "et"},        {"Greek", "ελληνικά", "el"},
    {"Icelandic", "Íslenska", "is"},    {"Latvian", "latviešu", "lv"},
    {"Lithuanian", "Lietuvių", "lt"},   {"Luxembourgish", "Lëtzebuergesch", "lb"},
    {"Russian", "русский", "ru"},       {"SerboCroatian", "српски", "sr"},
    {"Slovak", "Slovenčina", "sk"},     {"Slovenian", "Slovenščina ", "sl"},
    {"Turkish", "Türkçe", "tr"},        {"Ukrainian", "Український", "uk"},
    {"Arabic", "العربية", "ar"},        {"ChineseSimplified", "中文简体", "zh-CN"},
    {"ChineseTW", "中文繁体", "zh-TW"}, {"Hindi", "हिंदी", "hi"},
    {"Japanese", "日本語", "ja"},       {"Korean", "한국의", "ko"},
    {"Malay", "Bahasa Melayu", "ms"},   {"Thai", "ไทย", "th"},
    {"Vietnamese", "tiếng việt", "vi"},
}};

}  // namespace DrovakTest
