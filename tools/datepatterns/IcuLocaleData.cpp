/*
 * Answers questions about a language tag from ICU's locale data and hands the results back as
 * UTF-8 strings. Each query turns the tag into an ICU locale first and builds its own ICU object,
 * so no state is shared between calls. ICU failures come back as empty results, not as exceptions.
 */
#include "IcuLocaleData.h"

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locdspnm.h>
#include <unicode/locid.h>

#include <memory>

#include "settings/localization/LanguageEnum.h"

namespace Drovak::LocaleData {
namespace {

// A tag ICU cannot parse gives the root locale, so callers get general data instead of an error.
icu::Locale LocaleOf(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale =
        icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::vector<Language> GameLanguages() {
    std::vector<Language> languages;
    // Relies on LanguageEnum running from 0 without gaps up to kLanguageCount.
    for (int i = 0; i < Tarnwick::Utility::kLanguageCount; ++i) {
        const auto language = static_cast<Tarnwick::Utility::LanguageEnum>(i);
        languages.push_back(
            {Tarnwick::Utility::ToString(language), std::string(Tarnwick::Utility::LanguageCode(language))});
    }
    return languages;
}

std::string BestPattern(std::string_view tag, std::string_view skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(LocaleOf(tag), status));
    if (U_FAILURE(status) || !generator) return {};
    const icu::UnicodeString pattern =
        generator->getBestPattern(icu::UnicodeString::fromUTF8(icu::StringPiece(
                                      skeleton.data(), static_cast<int32_t>(skeleton.size()))),
                                  status);
    return U_SUCCESS(status) ? Utf8(pattern) : std::string();
}

std::vector<std::string> ShortMonthNames(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(LocaleOf(tag), status);
    std::vector<std::string> names;
    if (U_FAILURE(status)) return names;
    int32_t count = 0;
    // The FORMAT names are the ones used inside a date; some languages inflect them differently
    // from a month standing alone. The array belongs to symbols, so the names are copied out
    // before it goes.
    const icu::UnicodeString* months =
        symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED);
    // ICU month lists can hold a thirteenth entry for some calendars, hence the cap.
    for (int32_t i = 0; i < count && i < 12; ++i) names.push_back(Utf8(months[i]));
    return names;
}

std::string NativeName(std::string_view tag) {
    const icu::Locale locale = LocaleOf(tag);
    UDisplayContext contexts[] = {UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU, UDISPCTX_DIALECT_NAMES};
    std::unique_ptr<icu::LocaleDisplayNames> names(
        icu::LocaleDisplayNames::createInstance(locale, contexts, 2));
    if (!names) return {};
    // The language with its script where the script tells the written forms apart (Chinese), but not
    // the region: Portuguese is "Português", whoever reads it.
    std::string shown = locale.getLanguage();
    // "zh-TW" has no script of its own: the likely subtags make it zh_Hant_TW, and "zh_Hant" is
    // what gets named.
    if (shown == "zh") {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale full(locale);
        full.addLikelySubtags(status);
        shown += std::string("_") + full.getScript();
    }
    icu::UnicodeString name;
    names->localeDisplayName(icu::Locale::createFromName(shown.c_str()), name);
    return Utf8(name);
}

}  // namespace Drovak::LocaleData
