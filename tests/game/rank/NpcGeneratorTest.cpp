/*
 * Checks how ladder opponents get a country, a name and a picture, and how a language number
 * becomes a country. The rig supplies small name and picture lists that do not match each other,
 * which brings out the fallbacks to the USA; one test drops the lists to reach the built-in names.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/rank/RankTestRig.h"
#include "meta/rank/NpcGenerator.h"

namespace RankTests {
namespace {

using Tarnwick::Rank::NpcGenerator;

class NpcGeneratorTest : public RankTestRig {};

TEST_F(NpcGeneratorTest, OpponentsComeOnlyFromCountriesWithPictures) {
    std::set<std::string> countries, japaneseNames;
    // Countries are drawn at random, so many draws are needed for both to appear and for each name
    // to be seen.
    for (int i = 0; i < 400; ++i) {
        const auto npc = NpcGenerator::GenerateNpc();
        EXPECT_EQ(npc.score, 0.0f);
        countries.insert(npc.country);
        if (npc.country == "Japan") japaneseNames.insert(npc.name);
    }
    // France has names but no picture; Japan has a picture but no names, so it borrows the USA's.
    EXPECT_EQ(countries, (std::set<std::string>{"Japan", "USA"}));
    EXPECT_EQ(japaneseNames, (std::set<std::string>{"Ann", "Bob"}));
}

TEST_F(NpcGeneratorTest, UnknownCountryShowsTheUsaPicture) {
    EXPECT_EQ(NpcGenerator::GetCountryIcon("Japan"), japanIcon);
    EXPECT_EQ(NpcGenerator::GetCountryIcon("France"), usaIcon);
    EXPECT_EQ(NpcGenerator::GetCountryIcon(""), usaIcon);
}

TEST_F(NpcGeneratorTest, WithoutPackageListsBuiltInNamesStandIn) {
    NpcGenerator::Reset();
    const auto npc = NpcGenerator::GenerateNpc();
    EXPECT_EQ(npc.country, "USA");
    EXPECT_FALSE(npc.name.empty());
    EXPECT_EQ(NpcGenerator::GetCountryIcon("USA"), nullptr);
}

TEST_F(NpcGeneratorTest, LanguageGivesCountry) {
    // Numbers outside the known languages, here -7, -1 and 39, fall back to the USA.
    const std::pair<int, const char*> cases[] = {{35, "Korea"}, {0, "USA"},      {-1, "USA"}, {1, "France"},
                                                 {30, "Arab"},  {38, "Vietnam"}, {39, "USA"}, {-7, "USA"}};
    for (const auto& [language, country] : cases)
        EXPECT_EQ(NpcGenerator::ParseLanguageEnum(language), country) << language;
}

TEST_F(NpcGeneratorTest, NameListSplitsAtLineFeeds) {
    // Carriage returns and outer spaces are trimmed, and pieces left empty are dropped.
    EXPECT_EQ(NpcGenerator::SplitNames("Ann\r\n\n  Bob \nCy"),
              (std::vector<std::string>{"Ann", "Bob", "Cy"}));
    EXPECT_TRUE(NpcGenerator::SplitNames("\n\r\n").empty());
}

}  // namespace
}  // namespace RankTests
