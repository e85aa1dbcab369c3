/*
 * Checks that a par table survives a trip through JSON text unchanged, and that parsing drops bad
 * entries one by one but rejects text that is not a whole JSON object.
 */
#include <gtest/gtest.h>

#include "puzzle/level/ParTable.h"

using Tarnwick::Utility::ParTable;

TEST(ParTable, ReadsWritesInLevelOrderAndSkipsDamagedEntries) {
    ParTable table;
    table.Set("C_Level_2", {1, {1, 2}});
    table.Set("Level_100", {2, {1, 3, 2, 1}});
    table.Set("Level_12", {0, {}});
    const std::string text = table.ToJson();
    // Entries went in as C_Level_2, Level_100, Level_12 and come out by level number: plain text
    // order would put Level_100 before Level_12.
    EXPECT_EQ(
        text,
        "{\n  \"Level_12\": {\"par\":0,\"path\":[]},\n  \"Level_100\": {\"par\":2,\"path\":[1,3,2,1]},\n"
        "  \"C_Level_2\": {\"par\":1,\"path\":[1,2]}\n}\n");
    ParTable back;
    std::string error;
    ASSERT_TRUE(ParTable::Parse(text, back, error)) << error;
    EXPECT_EQ(back.ToJson(), text);
    ASSERT_NE(back.Find("Level_100"), nullptr);
    EXPECT_EQ(back.Find("Level_100")->par, 2);
    EXPECT_EQ(back.Find("Level_7"), nullptr);

    // A damaged entry is left out and named; the rest stands.
    std::vector<std::string> skipped;
    // In a kept entry the path holds two numbers per pour, so par 3 with a one-number path is
    // skipped.
    ASSERT_TRUE(ParTable::Parse(R"({"Level_1": {"par": 1, "path": [1, 2]}, "Level_2": {"par": 3, "path": [1]},
                                    "Level_3": {"par": "x"}, "Level_4": 5, "Level_5": {"par": -1, "path": []}})",
                                back, error, &skipped));
    EXPECT_EQ(back.Size(), 1u);
    EXPECT_EQ(skipped, (std::vector<std::string>{"Level_2", "Level_3", "Level_4", "Level_5"}));
    // The table still holds Level_1 from the parse above, so a failed parse has to empty it.
    for (const char* bad : {"", "[1, 2]", "{\"Level_1\": ", "\x01garbage"}) {
        EXPECT_FALSE(ParTable::Parse(bad, back, error)) << bad;
        EXPECT_EQ(back.Size(), 0u);
    }
}
