#pragma once
// DatePattern: a date written from a pattern as the language tables hold them (made at development
// time from the Unicode locale data by tools/datepatterns): y the year in four digits (yy its last two), M or
// L the month (MM two digits, MMM and longer the month's name as the table writes it), d the day (dd two
// digits), 'quoted' text as it stands ('' is a quote); any other letter is left out. The tables write
// month names as they begin a line, so a name further in a text starts in lower case, as the languages
// whose forms put it there write their months (Hungarian "2026. szept.").
#include <string>
#include <string_view>

namespace Tarnwick::Utility {

struct DateParts {
    int year = 0;
    int month = 1;  // 1..12
    int day = 1;
    std::string monthName;
};

std::string FormatDatePattern(std::string_view pattern, const DateParts& parts);

}  // namespace Tarnwick::Utility
