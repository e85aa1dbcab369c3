// The language tables' date forms and the language list's native names against the Unicode locale
// data (ICU), where the build has ICU's formatting data: the tables must hold what
// tools/datepatterns writes, and every name must be its language's own, as a list begins it.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "IcuLocaleData.h"
#include "settings/localization/DatePattern.h"
#include "settings/localization/LanguageEnum.h"
#include "settings/localization/PublicPara.h"

namespace Drovak::LocaleData {
void PrintTo(const Language& language, std::ostream* os) {
    *os << language.name << " (" << language.tag << ")";
}
}  // namespace Drovak::LocaleData

namespace {

using namespace Drovak::LocaleData;

nlohmann::json Table(const std::string& name) {
    std::ifstream in(std::filesystem::path(DROVAK_SOURCE_DIR) / "assets/languages" / (name + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
}

UChar32 First(const std::string& text) {
    int32_t offset = 0;
    UChar32 c = -1;
    if (!text.empty()) U8_NEXT(text.data(), offset, static_cast<int32_t>(text.size()), c);
    return c;
}

// The text with its first letter in title case, as a list begins a name.
std::string Capitalised(const std::string& text) {
    int32_t offset = 0;
    UChar32 c = 0;
    U8_NEXT(text.data(), offset, static_cast<int32_t>(text.size()), c);
    char buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(buffer, length, U8_MAX_LENGTH, u_totitle(c), error);
    if (error) return text;
    return std::string(buffer, static_cast<std::size_t>(length)) +
           text.substr(static_cast<std::size_t>(offset));
}

class LocaleData : public testing::TestWithParam<Language> {};

TEST_P(LocaleData, TheTableHoldsTheLanguagesOwnDateForms) {
    const Language& language = GetParam();
    const auto table = Table(language.name);
    ASSERT_TRUE(table.is_object()) << language.name;
    const std::string yearMonth = BestPattern(language.tag, kYearMonthSkeleton);
    const std::string monthDay = BestPattern(language.tag, kMonthDaySkeleton);
    ASSERT_FALSE(yearMonth.empty());
    EXPECT_EQ(table.value("date_pattern_year_month", ""), yearMonth) << "run drovak-date-patterns";
    EXPECT_EQ(table.value("date_pattern_month_day", ""), monthDay) << "run drovak-date-patterns";

    // The tables write months as a line begins them; where the form puts the month after the year,
    // the language writes it in lower case there, which is what the game's formatter does.
    Tarnwick::Utility::DateParts parts{2026, 9, 18, table.value("Sept", "")};
    const std::string shown = Tarnwick::Utility::FormatDatePattern(yearMonth, parts);
    const std::size_t at = shown.find(parts.monthName.substr(1));
    if (yearMonth.find("MMM") == std::string::npos && yearMonth.find("LLL") == std::string::npos) return;
    const auto months = ShortMonthNames(language.tag);
    ASSERT_EQ(months.size(), 12u);
    const bool monthFirst = yearMonth.find_first_of("ML") < yearMonth.find('y');
    if (!monthFirst) {
        EXPECT_FALSE(u_isupper(First(months[8]))) << months[8];
        ASSERT_NE(at, std::string::npos) << shown;
        EXPECT_FALSE(u_isupper(First(shown.substr(at - 1)))) << shown;
    } else {
        EXPECT_EQ(shown.rfind(parts.monthName, 0), 0u) << shown;
    }
}

TEST_P(LocaleData, TheListShowsTheLanguagesOwnName) {
    const Language& language = GetParam();
    const auto value = *Tarnwick::Utility::ParseLanguageEnum(language.name);
    const std::string name = Tarnwick::Utility::PublicPara::NativeName(value);
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(name.front() != ' ' && name.back() != ' ') << "a blank at an end: '" << name << "'";
    EXPECT_FALSE(u_islower(First(name))) << name;
    // Two names keep the form their speakers' own screens use: Malay with its "Bahasa", Hindi with
    // the anusvara spelling of the same word.
    if (language.name == "Malay") {
        EXPECT_EQ(name, "Bahasa Melayu");
        return;
    }
    if (language.name == "Hindi") {
        EXPECT_EQ(name, "हिंदी");
        return;
    }
    EXPECT_EQ(name, Capitalised(NativeName(language.tag))) << language.tag;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LocaleData, testing::ValuesIn(GameLanguages()),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.name; });

}  // namespace
