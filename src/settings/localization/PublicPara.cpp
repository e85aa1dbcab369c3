/*
 * Holds one constant table from a language's value name to its name in its own script, and a
 * lookup that goes from the enum through ToString to that table. An empty string is the answer for
 * whatever cannot be named, so callers can put the result on screen without a check for failure.
 */
#include "settings/localization/PublicPara.h"

namespace Tarnwick::Utility {

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid. Keys must match what ToString gives for a LanguageEnum, letter for letter.
const std::map<std::string, std::string, std::less<>>& PublicPara::LocalizedLangName() {
    static const std::map<std::string, std::string, std::less<>> names{
        {"English", "English"},       {"French", "Français"},
        {"German", "Deutsch"},        {"Portuguese", "Português"},
        {"Spanish", "Español"},       {"Italian", "Italiano"},
        {"Hungarian", "Magyar"},      {"Dutch", "Nederlands"},
        {"Polish", "Polski"},         {"Czech", "čeština"},
        {"Swedish", "Svenska"},       {"Romanian", "româna"},
        {"Danish", "Dansk"},          {"Finnish", "Suomi"},
        {"Indonesian", "Indonesia"},  {"Norwegian", "Norsk bokmal"},
        {"Bulgarian", "български"},   {"Croatian", "hrvatski"},
        {"Estonian", "eesti"},        {"Greek", "ελληνικά"},
        {"Icelandic", "Íslenska"},    {"Latvian", "latviešu"},
        {"Lithuanian", "Lietuvių"},   {"Luxembourgish", "Lëtzebuergesch"},
        {"Russian", "русский"},       {"SerboCroatian", "српски"},
        {"Slovak", "Slovenčina"},     {"Slovenian", "Slovenščina "},
        {"Turkish", "Türkçe"},        {"Ukrainian", "Український"},
        {"Arabic", "العربية"},        {"ChineseSimplified", "中文简体"},
        {"ChineseTW", "中文繁体"},    {"Hindi", "हिंदी"},
        {"Japanese", "日本語"},       {"Korean", "한국의"},
        {"Malay", "Bahasa Melayu"},   {"Thai", "ไทย"},
        {"Vietnamese", "tiếng việt"},
    };
    return names;
}

std::string PublicPara::NativeName(LanguageEnum language) {
    // Values that IsShipped turns down never reach ToString or the table.
    if (!IsShipped(language)) return {};
    const auto& names = LocalizedLangName();
    const auto found = names.find(ToString(language));
    return found == names.end() ? std::string() : found->second;
}

}  // namespace Tarnwick::Utility
