#pragma once
// Locale: the phone's language and country codes. --lang / --country win; otherwise the process
// locale (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), e.g. "pt_BR.UTF-8" gives "pt" and "BR".
#include <string>

namespace Platform {

class Locale {
  public:
    // Command-line choices; an empty text keeps the environment's.
    static void SetOverrides(const std::string& language, const std::string& country);
    // Lower-case language code ("en" when nothing says otherwise).
    static std::string Language();
    // Upper-case country code, empty when unknown.
    static std::string Country();
    // Parses one locale text ("pt_BR.UTF-8@euro", "de-AT", "C"): language and country, either may be empty.
    static void Parse(const std::string& text, std::string& language, std::string& country);
};

}  // namespace Platform
