#pragma once
// AndroidUtils: what the game asks of the phone itself: the phone's language and country (from the
// platform's locale, --lang / --country or the environment's), the mail composer, the share chooser,
// the developers' toasts, and the short toasts that say a desktop has no program for an outside
// action (mail, web page, store page, share).
#include <string>
#include <string_view>

#include "settings/localization/MySystemLanguage.h"

namespace Tarnwick::Utility {

class AndroidUtils {
  public:
    // The phone's language from its current locale: the first of its preferred languages that the
    // game has a table for, else what the first one gives.
    static MySystemLanguage SystemLanguange();
    // The phone's language for a locale's language code ("pt", "zh"), country code ("TW") and script
    // ("Hant"); Unknown for a code the game does not know or an empty one.
    static MySystemLanguage FromLocale(std::string_view language, std::string_view country,
                                       std::string_view script = {});

    // Opens the mail composer on a message to email; false (logged) when email is not a plain address
    // or no composer starts.
    static bool FeedBack(const std::string& email, const std::string& sub, const std::string& content);
    // Hands text to the share chooser ("Share with"); coming back from the chooser is not an app
    // start, so the advert countdown is held at 2 s first.
    static void NativeShare(const std::string& text);
    // A long toast, only while the developers' analytics echo is on.
    static void Toast(const std::string& text);
    // The country code of the current locale (empty when unknown), also logged.
    static std::string GetCountry();
    // From now on, an outside action that finds no program shows a short toast in the player's
    // language (and, for mail, one saying the address is on the clipboard).
    static void ExplainMissingApps();
};

}  // namespace Tarnwick::Utility
