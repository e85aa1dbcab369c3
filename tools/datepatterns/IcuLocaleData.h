#pragma once
// IcuLocaleData: what the Unicode locale data (through ICU) says about a language the game ships, for
// the development tools and their checks; the game itself never calls ICU's formatting data.
#include <string>
#include <string_view>
#include <vector>

namespace Drovak::LocaleData {

struct Language {
    std::string name;  // as in LanguageEnum ("ChineseTW")
    std::string tag;   // BCP 47 ("zh-TW")
};

// The 39 languages of the game, in LanguageEnum order.
std::vector<Language> GameLanguages();
// The best pattern for a skeleton ("yMMM", "Md") in the language; empty when ICU has none.
std::string BestPattern(std::string_view tag, std::string_view skeleton);
// The language's abbreviated month names as they stand inside a date (January first).
std::vector<std::string> ShortMonthNames(std::string_view tag);
// The language's name in itself, as a list or menu shows it.
std::string NativeName(std::string_view tag);
// The year-month and month-day skeletons the game's tables take their patterns from.
inline constexpr std::string_view kYearMonthSkeleton = "yMMM";
inline constexpr std::string_view kMonthDaySkeleton = "Md";

}  // namespace Drovak::LocaleData
