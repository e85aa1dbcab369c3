/*
 * Connects the game to the phone's locale, mail composer, share chooser and toasts.
 * SystemLanguange walks the preferred locales and has FromLocale turn each into a language value,
 * which it then checks against the names of the shipped languages. ExplainMissingApps installs a
 * handler that runs later, when an outside action finds no program, and picks the texts for it.
 */
#include "settings/localization/AndroidUtils.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsEcho.h"
#include "platform/device/Locale.h"
#include "platform/device/MailComposer.h"
#include "platform/device/OutsideApps.h"
#include "platform/device/ShareSheet.h"
#include "platform/device/Toast.h"
#include "services/ads/ADManager.h"
#include "settings/localization/LanguageEnum.h"
#include "settings/localization/LocalizationManager.h"

namespace Tarnwick::Utility {

MySystemLanguage AndroidUtils::SystemLanguange() {
    const std::string country = Platform::Locale::Country();
    std::optional<MySystemLanguage> first;
    for (const Platform::Locale::Tag& tag : Platform::Locale::Preferred()) {
        // A tag without a country borrows the one of the current locale, which matters for
        // Chinese: "zh" with no script and the country "TW" gives ChineseTW.
        const MySystemLanguage found =
            FromLocale(tag.language, tag.country.empty() ? country : tag.country, tag.script);
        // The two enums are matched by name, so a language counts as shipped only when both spell
        // it the same. With Afrikaans preferred before French, Afrikaans has no LanguageEnum name
        // and French is returned.
        if (ParseLanguageEnum(ToString(found))) return found;
        // Kept for the case that no preferred language is shipped. With Afrikaans alone the result
        // is Afrikaans, so a caller must expect values that have no language table.
        if (!first) first = found;
    }
    // Unknown comes from here only when the list of preferred locales is empty.
    return first.value_or(MySystemLanguage::Unknown);
}

MySystemLanguage AndroidUtils::FromLocale(std::string_view language, std::string_view country,
                                          std::string_view script) {
    using L = MySystemLanguage;
    // Chinese is settled before the table because the language code alone does not decide it. The
    // script goes before the country: "Hans" with "HK" is simplified, while "HK" without a script
    // is traditional.
    if (language == "zh") {
        if (script == "Hant") return L::ChineseTW;
        if (script == "Hans") return L::ChineseSimplified;
        return country == "HK" || country == "TW" ? L::ChineseTW : L::ChineseSimplified;
    }
    // "in" is the old code Android still reports for Indonesian; "no" the one older systems use for
    // Norwegian.
    static constexpr std::array<std::pair<std::string_view, L>, 46> kCodes{{
        {"af", L::Afrikaans},  {"ar", L::Arabic},        {"eu", L::Basque},     {"be", L::Belarusian},
        {"bg", L::Bulgarian},  {"ca", L::Catalan},       {"cs", L::Czech},      {"da", L::Danish},
        {"nl", L::Dutch},      {"en", L::English},       {"et", L::Estonian},   {"fo", L::Faroese},
        {"fi", L::Finnish},    {"fr", L::French},        {"de", L::German},     {"el", L::Greek},
        {"he", L::Hebrew},     {"hu", L::Hungarian},     {"is", L::Icelandic},  {"id", L::Indonesian},
        {"in", L::Indonesian}, {"it", L::Italian},       {"ja", L::Japanese},   {"ko", L::Korean},
        {"lv", L::Latvian},    {"lt", L::Lithuanian},    {"nb", L::Norwegian},  {"nn", L::Norwegian},
        {"no", L::Norwegian},  {"pl", L::Polish},        {"pt", L::Portuguese}, {"ro", L::Romanian},
        {"ru", L::Russian},    {"sr", L::SerboCroatian}, {"sk", L::Slovak},     {"sl", L::Slovenian},
        {"es", L::Spanish},    {"sv", L::Swedish},       {"th", L::Thai},       {"tr", L::Turkish},
        {"uk", L::Ukrainian},  {"vi", L::Vietnamese},    {"hr", L::Croatian},   {"ms", L::Malay},
        {"hi", L::Hindi},      {"", L::Unknown},
    }};
    // The comparison is exact, so the code has to come in lower case and without a region: "pt" is
    // found, "pt-BR" ends as Unknown. The array's size is written out in its type and has to grow
    // with each added entry.
    for (const auto& [code, value] : kCodes)
        if (code == language) return value;
    return L::Unknown;
}

bool AndroidUtils::FeedBack(const std::string& email, const std::string& sub, const std::string& content) {
    return Platform::MailComposer::Compose(email, sub, content);
}

void AndroidUtils::NativeShare(const std::string& text) {
    Manager::ADManager::I().adTimer = 2;
    Platform::ShareSheet::Share(text, "Share with");
}

void AndroidUtils::Toast(const std::string& text) {
    // Only the developers' analytics echo toasts (the panel switches it with AnalyticsDebugMode).
    if (!Platform::Analytics::AnalyticsEcho::Enabled()) return;
    Platform::Toast::Instance().Show(text, Platform::Toast::Long);
}

void AndroidUtils::ExplainMissingApps() {
    using Action = Platform::OutsideApps::Action;
    // The handler captures nothing and looks its texts up when it runs, so a toast follows the
    // language in use at that moment and not the one at registration.
    Platform::OutsideApps::SetNotice([](Action action, const std::string& copied) {
        Manager::LocalizationManager& texts = Manager::LocalizationManager::I();
        auto show = [](const std::string& text) {
            Platform::Toast::Instance().Show(text, Platform::Toast::Short);
        };
        switch (action) {
            case Action::Mail:
                show(texts.GetText("toast_nomail"));
                // Mail can show two toasts, one after the other: that no mail program was found,
                // then the copied text set into its own message. With nothing copied the second is
                // left out.
                if (!copied.empty())
                    show(Manager::LocalizationManager::FormatText(texts.GetText("toast_mailcopied"),
                                                                  {copied}));
                break;
            case Action::WebPage:
                show(texts.GetText("toast_noweb"));
                break;
            case Action::StorePage:
                show(texts.GetText("toast_nostore"));
                break;
            case Action::Share:
                // Sharing shows a single toast in either case; the text changes when something was
                // copied.
                show(texts.GetText(copied.empty() ? "toast_noshare" : "toast_sharecopied"));
                break;
        }
    });
}

std::string AndroidUtils::GetCountry() {
    std::string country = Platform::Locale::Country();
    Engine::Log::Info("country:{}", country);
    return country;
}

}  // namespace Tarnwick::Utility
