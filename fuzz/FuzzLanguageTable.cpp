// The language-table reader on any bytes, and every text it yields filled with arguments as the
// screens fill them: a damaged table must give texts or a refusal, never a crash or a text that eats
// the memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/localization/LanguageTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tarnwick::Manager::LanguageTable;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LanguageTable::Dictionary texts;
    int skipped = 0;
    if (!LanguageTable::Parse(text, texts, skipped)) {
        // Not a table: the bytes as one text, so the placeholder filling is fuzzed on its own too.
        std::string out;
        (void)LanguageTable::TryFormat(text, {"12", "x"}, out);
        return 0;
    }
    const std::vector<std::string> args = {"12", "Level", "{0}"};
    for (const auto& [key, value] : texts) {
        std::string out;
        if (LanguageTable::TryFormat(value, args, out) && out.size() > value.size() + 64 * 16)
            __builtin_trap();  // a few short arguments never make a text much longer
    }
    return 0;
}
