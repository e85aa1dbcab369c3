// drovak-date-patterns: writes each language table's year-month and month-day date forms from the
// Unicode locale data (ICU's pattern generator), so the game shows "2026年9月" and "18.9." without
// ICU's formatting data at run time. --check only compares and exits 1 when a table differs.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "IcuLocaleData.h"

namespace {

namespace fs = std::filesystem;
using namespace Drovak::LocaleData;

// A JSON string; the invisible marks and narrow spaces some forms carry are written escaped, so a
// reader of the table sees them.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (text.compare(i, 3, "\xE2\x80\x8F") == 0 || text.compare(i, 3, "\xE2\x80\x8E") == 0 ||
                   text.compare(i, 3, "\xE2\x80\xAF") == 0) {
            const unsigned last = static_cast<unsigned char>(text[i + 2]);
            out += last == 0x8F ? "\\u200f" : last == 0x8E ? "\\u200e" : "\\u202f";
            i += 2;
        } else if (text.compare(i, 2, "\xC2\xA0") == 0) {
            out += "\\u00a0";
            i += 1;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the value of key in the table's text, keeping everything else as it was; false when the
// table has no such key.
bool SetValue(std::string& table, const std::string& key, const std::string& value) {
    const std::regex entry("(\"" + key + "\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\"");
    std::smatch match;
    if (!std::regex_search(table, match, entry)) return false;
    table = match.prefix().str() + match[1].str() + JsonString(value) + match.suffix().str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the language tables' date forms from ICU's pattern generator"};
    std::string dir = "assets/languages";
    bool check = false;
    app.add_option("--dir", dir, "Folder of the language tables")->check(CLI::ExistingDirectory);
    app.add_flag("--check", check, "Only compare; exit 1 when a table differs");
    CLI11_PARSE(app, argc, argv);

    int differing = 0, failed = 0;
    for (const Language& language : GameLanguages()) {
        const fs::path file = fs::path(dir) / (language.name + ".json");
        std::string table = Read(file);
        const std::string before = table;
        const std::string yearMonth = BestPattern(language.tag, kYearMonthSkeleton);
        const std::string monthDay = BestPattern(language.tag, kMonthDaySkeleton);
        if (table.empty() || yearMonth.empty() || monthDay.empty() ||
            !SetValue(table, "date_pattern_year_month", yearMonth) ||
            !SetValue(table, "date_pattern_month_day", monthDay)) {
            std::fprintf(stderr, "%s: no table, no date keys, or no pattern from ICU for %s\n",
                         file.string().c_str(), language.tag.c_str());
            ++failed;
            continue;
        }
        if (table == before) continue;
        ++differing;
        std::printf("%s: %s, %s\n", language.name.c_str(), yearMonth.c_str(), monthDay.c_str());
        if (!check) std::ofstream(file, std::ios::binary) << table;
    }
    if (failed > 0) return 2;
    if (check && differing > 0) {
        std::fprintf(stderr, "%d tables differ from ICU; run drovak-date-patterns to write them\n",
                     differing);
        return 1;
    }
    return 0;
}
