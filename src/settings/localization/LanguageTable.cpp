/*
 * Reads a language table's JSON into a key-to-text map and fills the numbered placeholders of a
 * text. Both functions build their result in a local and move it into out only on success, so a
 * refusal leaves the caller's value as it was.
 */
#include "settings/localization/LanguageTable.h"

#include <nlohmann/json.hpp>

#include "config/OutsideJson.h"

namespace Tarnwick::Manager {

bool LanguageTable::Parse(std::string_view table, Dictionary& out, int& skipped) {
    if (table.starts_with("\xEF\xBB\xBF")) table.remove_prefix(3);
    const auto json = Drovak::OutsideJson::Parse(table);
    if (json.is_discarded() || !json.is_object()) return false;
    Dictionary texts;
    skipped = 0;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            texts.emplace(key, value.get<std::string>());
        else
            ++skipped;
    }
    out = std::move(texts);
    return true;
}

bool LanguageTable::TryFormat(std::string_view text, const std::vector<std::string>& args, std::string& out) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 >= text.size() || text[i + 1] != '}') return false;
            filled += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            filled += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            filled += '{';
            ++i;
            continue;
        }
        std::size_t index = 0;
        std::size_t j = i + 1;
        // At most three digits are read, so index cannot pass 999 or overflow. In "{1234}" the
        // loop stops at '4', which is not '}', and the text is refused.
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i <= 3)
            index = index * 10 + static_cast<std::size_t>(text[j++] - '0');
        if (j == i + 1 || j >= text.size() || text[j] != '}' || index >= args.size()) return false;
        filled += args[index];
        // Jumps to the closing brace. The argument just added is not scanned, so braces inside it
        // stay as they are.
        i = j;
    }
    out = std::move(filled);
    return true;
}

}  // namespace Tarnwick::Manager
