/*
 * Holds the languages' own names and looks one up for a language value. The map's keys must be
 * spelled as ToString writes the language, since NativeName searches by that name.
 */
#include "settings/localization/PublicPara.h"

namespace Tarnwick::Utility {

const std::map<std::string, std::string, std::less<>>& PublicPara::LocalizedLangName() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good and later calls cost nothing.
    static const std::map<std::string, std::string, std::less<>> names{
        {"English", "English"},       {"French", "Français"},
        {"German", "Deutsch"},        {"Portuguese", "Português"},
        {"Spanish", "Español"},       {"Italian", "Italiano"},
        {"Hungarian", "Magyar"},      {"Dutch", "Nederlands"},
        {"Polish", "Polski"},         {"Czech", "Čeština"},
        {"Swedish", "Svenska"},       {"Romanian", "Română"},
        {"Danish", "Dansk"},          {"Finnish", "Suomi"},
        {"Indonesian", "Indonesia"},  {"Norwegian", "Norsk bokmål"},
        {"Bulgarian", "Български"},   {"Croatian", "Hrvatski"},
        {"Estonian", "Eesti"},        {"Greek", "Ελληνικά"},
        {"Icelandic", "Íslenska"},    {"Latvian", "Latviešu"},
        {"Lithuanian", "Lietuvių"},   {"Luxembourgish", "Lëtzebuergesch"},
        {"Russian", "Русский"},       {"SerboCroatian", "Српски"},
        {"Slovak", "Slovenčina"},     {"Slovenian", "Slovenščina"},
        {"Turkish", "Türkçe"},        {"Ukrainian", "Українська"},
        {"Arabic", "العربية"},        {"ChineseSimplified", "简体中文"},
        {"ChineseTW", "繁體中文"},    {"Hindi", "हिंदी"},
        {"Japanese", "日本語"},       {"Korean", "한국어"},
        {"Malay", "Bahasa Melayu"},   {"Thai", "ไทย"},
        {"Vietnamese", "Tiếng Việt"},
    };
    return names;
}

std::string PublicPara::NativeName(LanguageEnum language) {
    // Checked before ToString, so Unset or a stray number never reaches the search.
    if (!IsShipped(language)) return {};
    const auto& names = LocalizedLangName();
    const auto found = names.find(ToString(language));
    // A language the game ships but this map lacks also gives an empty string, so a new language
    // needs its entry above or its row shows no name.
    return found == names.end() ? std::string() : found->second;
}

}  // namespace Tarnwick::Utility
