#pragma once
// Locale: the phone's language and country codes. --lang / --country win; otherwise the process
// locale, in the order a desktop reads it: LC_ALL, then each entry of the colon-separated LANGUAGE,
// then LC_MESSAGES, then LANG ("pt_BR.UTF-8" gives "pt" and "BR"). Tags come in the usual spellings:
// "zh_TW", "zh-TW", "zh-Hant", "zh-Hant-HK", "pt-BR", "nb".
#include <string>
#include <vector>

namespace Platform {

class Locale {
  public:
    struct Tag {
        std::string language;  // lower case, empty when the text names none ("C", "POSIX")
        std::string script;    // title case ("Hant"), empty when not given
        std::string country;   // upper case, empty when not given
        bool operator==(const Tag&) const = default;
    };

    // Command-line choices; an empty text (or one that names no language) keeps the environment's.
    static void SetOverrides(const std::string& language, const std::string& country);
    // The languages the phone asks for, most wanted first: the --lang choice alone when there is one,
    // else every variable above that names a language, in order.
    static std::vector<Tag> Preferred();
    // Lower-case language code of the first preferred tag ("en" when nothing says otherwise).
    static std::string Language();
    // Upper-case country code: --country, else the --lang tag's, else the first variable above that has
    // one; empty when unknown.
    static std::string Country();
    // Parses one locale text ("pt_BR.UTF-8@euro", "de-AT", "zh-Hant-TW", "C").
    static Tag ParseTag(const std::string& text);
    // ParseTag's language and country, either may be empty.
    static void Parse(const std::string& text, std::string& language, std::string& country);
};

}  // namespace Platform
