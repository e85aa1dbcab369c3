#pragma once
// AndroidUtils: what the game asks of the phone itself. Here, the phone's language, read from the
// platform's locale (--lang / --country, or the environment's locale).
#include <string_view>

#include "settings/localization/MySystemLanguage.h"

namespace Tarnwick::Utility {

class AndroidUtils {
  public:
    // The phone's language from its current locale.
    static MySystemLanguage SystemLanguange();
    // The phone's language for a locale's language code ("pt", "zh") and country code ("TW");
    // Unknown for a code the game does not know or an empty one.
    static MySystemLanguage FromLocale(std::string_view language, std::string_view country);
};

}  // namespace Tarnwick::Utility
