/*
 * Writes a date by reading the pattern once from left to right and appending to the result. Quoted
 * text and characters that are not letters are copied, while a run of one letter becomes a field
 * whose form depends on the run's length. For 5 May with the month name "Mai", the pattern "d 'de'
 * MMMM" gives "5 de mai".
 */
#include "settings/localization/DatePattern.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Tarnwick::Utility {
namespace {

bool IsPatternLetter(char c) {
    // Only ASCII letters count, so the bytes of other scripts in a pattern, such as a Japanese
    // year sign, are copied as they are.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The name with its first letter in lower case (nothing changes for scripts without case).
std::string LowerFirst(const std::string& name) {
    if (name.empty()) return name;
    int32_t offset = 0;
    UChar32 c = 0;
    U8_NEXT(name.data(), offset, static_cast<int32_t>(name.size()), c);
    // A name that does not begin with valid UTF-8 is returned unchanged.
    if (c < 0) return name;
    const UChar32 lower = u_tolower(c);
    if (lower == c) return name;
    char buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(buffer, length, U8_MAX_LENGTH, lower, error);
    if (error) return name;
    // The rest is taken from the offset after the decoded letter, since the letter may fill
    // several bytes and its lower case may differ in length.
    return std::string(buffer, static_cast<std::size_t>(length)) +
           name.substr(static_cast<std::size_t>(offset));
}

bool OnlySpaces(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

std::string FormatDatePattern(std::string_view pattern, const DateParts& parts) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            // '' is a quote; 'text' is text, up to the next lone quote.
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                out += '\'';
                i += 2;
                continue;
            }
            // A quote that is never closed makes the rest of the pattern plain text.
            ++i;
            while (i < pattern.size()) {
                if (pattern[i] == '\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                        out += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern[i++];
            }
            continue;
        }
        if (!IsPatternLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        // The length of the run selects the form: for September, M gives "9", MM gives "09" and
        // MMM the name.
        std::size_t count = 0;
        while (i < pattern.size() && pattern[i] == c) ++i, ++count;
        switch (c) {
            case 'y':
                out += count == 2 ? fmt::format("{:02}", parts.year % 100) : fmt::format("{:04}", parts.year);
                break;
            case 'M':
            case 'L':
                // The test looks at what has been written so far, not at the pattern: a month
                // after nothing or only blanks keeps its capital, and one after a day or year
                // loses it.
                if (count >= 3)
                    out += OnlySpaces(out) ? parts.monthName : LowerFirst(parts.monthName);
                else
                    out += count == 2 ? fmt::format("{:02}", parts.month) : std::to_string(parts.month);
                break;
            case 'd':
                out += count == 2 ? fmt::format("{:02}", parts.day) : std::to_string(parts.day);
                break;
            default:
                break;  // eras, weekdays and the like: not in the forms the game shows
        }
    }
    return out;
}

}  // namespace Tarnwick::Utility
