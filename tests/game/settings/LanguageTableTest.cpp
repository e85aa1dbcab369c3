// A language table as a damaged package may hold it, and the filling of its placeholders: only whole
// numbers of the arguments given are filled, so no text can ask for a width of a billion characters.
#include <gtest/gtest.h>

#include "settings/localization/LanguageTable.h"

namespace {

using Tarnwick::Manager::LanguageTable;

TEST(LanguageTable, ReadsTextsAndLeavesOutTheRest) {
    LanguageTable::Dictionary texts{{"old", "kept when the table is refused"}};
    int skipped = -1;
    for (const char* refused : {"", "[1]", "\"text\"", "{\"a\": ", "\xEF\xBB\xBF"}) {
        EXPECT_FALSE(LanguageTable::Parse(refused, texts, skipped)) << refused;
        EXPECT_EQ(texts.size(), 1u);
    }
    ASSERT_TRUE(
        LanguageTable::Parse("\xEF\xBB\xBF{\"level\": \"Level {0}\", \"n\": 3, \"o\": {}}", texts, skipped));
    EXPECT_EQ(texts, (LanguageTable::Dictionary{{"level", "Level {0}"}}));
    EXPECT_EQ(skipped, 2);
}

TEST(LanguageTable, FillsOnlyThePlaceholdersItsArgumentsHave) {
    const struct {
        const char* text;
        const char* filled;  // nullptr: refused, shown unfilled
    } cases[] = {
        {"Level {0}", "Level 12"},
        {"{1} / {0}", "x / 12"},
        {"{{0}} is {0}", "{0} is 12"},
        {"no placeholder", "no placeholder"},
        {"{2}", nullptr},
        {"{}", nullptr},
        {"{0:>999999999}", nullptr},
        {"{0", nullptr},
        {"0}", nullptr},
        {"{00000000000000000000000}", nullptr},
        {"{-1}", nullptr},
    };
    for (const auto& c : cases) {
        std::string out = "untouched";
        EXPECT_EQ(LanguageTable::TryFormat(c.text, {"12", "x"}, out), c.filled != nullptr) << c.text;
        EXPECT_EQ(out, c.filled ? c.filled : "untouched") << c.text;
    }
}

}  // namespace
