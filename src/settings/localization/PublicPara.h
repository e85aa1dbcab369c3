#pragma once
// PublicPara: fixed tables the screens share. LocalizedLangName gives each language's name written in
// that language ("Français"), keyed by the language's value name ("French"), as the language list
// shows it whatever the interface language is.
#include <map>
#include <string>

#include "settings/localization/LanguageEnum.h"

namespace Tarnwick::Utility {

class PublicPara {
  public:
    static const std::map<std::string, std::string, std::less<>>& LocalizedLangName();
    // The native name of a language; empty for Unset or a number outside the list.
    static std::string NativeName(LanguageEnum language);
};

}  // namespace Tarnwick::Utility
