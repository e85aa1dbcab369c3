#pragma once
// LanguageTable: one language's texts as its table holds them (a flat JSON object of key -> text), and
// the filling of a text's numbered placeholders ("Level {0}"). Tables come from the package, so both
// take whatever a damaged file holds: a table that is no object is refused, entries that are not texts
// are left out, and a text whose placeholders do not fit its arguments is shown unfilled.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Manager {

struct LanguageTable {
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    // The texts of table (a leading byte-order mark skipped) into out; false, with out untouched, when
    // it is no JSON object. skipped counts the entries that are not texts.
    static bool Parse(std::string_view table, Dictionary& out, int& skipped);

    // text with each {N} replaced by args[N] ("{{" and "}}" are plain braces); nothing when a brace
    // does not open or close a placeholder of those arguments. Only whole numbers name placeholders:
    // a width or format in a table must not make a text of a billion characters.
    static bool TryFormat(std::string_view text, const std::vector<std::string>& args, std::string& out);
};

}  // namespace Tarnwick::Manager
