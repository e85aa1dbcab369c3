/*
 * Checks the weekly ranking from the ladder made on Monday to the reward paid when the week is
 * over. The tests on the plain rig give RankHelper their own record and time, while the stored
 * test uses the overloads that work on the app's record and the set clock. Order matters: the week
 * check pays for the old place and builds a new ladder, and an hourly update made before that
 * check leaves the opponents where they are. Places come from comparing whole points, so a
 * fraction never puts an opponent ahead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "data/DataManager.h"
#include "game/data/DataTestRig.h"
#include "game/rank/RankTestRig.h"
#include "meta/rank/RankHelper.h"
#include "settings/localization/LanguageEnum.h"

namespace RankTests {
namespace {

using Engine::DateTime;
using Tarnwick::Data::RankData;
using Tarnwick::Rank::RankHelper;
using Tarnwick::Utility::LanguageEnum;

// The helper takes the language as a plain int, the form the settings keep it in, so numbers
// outside the enum can reach it as well.
constexpr int kKorean = static_cast<int>(LanguageEnum::Korean);
constexpr int kEnglish = static_cast<int>(LanguageEnum::English);

class RankHelperTest : public RankTestRig {};

TEST_F(RankHelperTest, WeekStartsOnMondayAtMidnight) {
    struct Case {
        DateTime now;
        DateTime monday;
        int hours;
    };
    const Case cases[] = {
        {At(0, 0), At(0, 0), 0},                          // Monday 00:00 belongs to the new week
        {At(0, 0, 30), At(0, 0), 0},                      // hours are whole, truncated
        {At(-1, 23, 59), At(-7, 0), 167},                 // Sunday night is the old week's last hour
        {At(2, 13, 45), At(0, 0), 61},                    // Wednesday
        {DateTime(2027, 1, 3, 12), At(7, 0), 156},        // Sunday across the year's end
        {DateTime(2027, 1, 4), DateTime(2027, 1, 4), 0},  // the next Monday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.ToIsoString());
        EXPECT_EQ(RankHelper::GetMondayTicks(c.now), c.monday.Ticks());
        EXPECT_EQ(RankHelper::HoursSinceMonday(c.now), c.hours);
    }

    RankData data;
    EXPECT_TRUE(RankHelper::IsNewWeek(data, At(3, 0)));  // a new record is always in a new week
    // A record is tied to its week by the ticks of that Monday's midnight. Sunday 23:59 still
    // yields the same Monday, and one minute later the next one.
    data.week = At(0, 0).Ticks();
    EXPECT_FALSE(RankHelper::IsNewWeek(data, At(6, 23, 59)));
    EXPECT_TRUE(RankHelper::IsNewWeek(data, At(7, 0)));
    EXPECT_FALSE(RankHelper::IsNewWeek(data, At(-1, 12)));  // a clock set back does not start a week
}

TEST_F(RankHelperTest, MondayLadderHoldsBaseScoresAndPlayerBeatsZeroes) {
    RankData data;
    data.player.name = "Renamed";
    data.player.score = 9;
    // The name and the 9 points set above must both be gone, since a new week rebuilds the player
    // as well as the opponents. Half past midnight is still hour 0, so no growth has been added
    // and no score has a fraction yet.
    RankHelper::GenerateNewRankData(data, At(0, 0, 30), kKorean);

    EXPECT_EQ(data.week, At(0, 0).Ticks());
    EXPECT_EQ(data.hoursInWeek, 0);
    EXPECT_EQ(data.player, (RankData::Player{"You", 0, "Korea", 0}));
    ASSERT_EQ(data.npcs.size(), 999u);
    EXPECT_TRUE(std::is_sorted(data.npcs.begin(), data.npcs.end(),
                               [](const auto& a, const auto& b) { return a.score > b.score; }));

    // With no hours yet every score is its whole base: one each of 15, 14, 13, then the bands.
    int band[5] = {};  // 13..15, 10..12, 8..9, 5..7, 0..4
    for (const auto& npc : data.npcs) {
        ASSERT_EQ(npc.score, static_cast<float>(npc.GetScore()));
        const int s = npc.GetScore();
        ++band[s >= 13 ? 0 : s >= 10 ? 1 : s >= 8 ? 2 : s >= 5 ? 3 : 4];
        ASSERT_LE(s, 15);
        ASSERT_GE(s, 0);
    }
    EXPECT_EQ(data.npcs[0].score, 15.0f);
    EXPECT_EQ(data.npcs[1].score, 14.0f);
    EXPECT_EQ(data.npcs[2].score, 13.0f);
    // The counts must add up to the whole ladder: 3 + 7 + 40 + 50 + 899 = 999.
    EXPECT_EQ(band[0], 3);
    EXPECT_EQ(band[1], 7);
    EXPECT_EQ(band[2], 40);
    EXPECT_EQ(band[3], 50);
    EXPECT_EQ(band[4], 899);

    // A player with 0 points stands behind everyone who has at least one whole point, so this
    // count and the place for score 0 must agree.
    const auto withPoints =
        std::count_if(data.npcs.begin(), data.npcs.end(), [](const auto& n) { return n.GetScore() >= 1; });
    EXPECT_LT(withPoints, 999);  // the last opponent always starts at 0
    EXPECT_EQ(RankHelper::Score2Index(data, 0), withPoints);
}

TEST_F(RankHelperTest, EnglishAndUnknownLanguagesPlayForUsa) {
    for (int language : {kEnglish, -1, 39, 1000}) {
        RankData data;
        RankHelper::GenerateNewRankData(data, At(0, 1), language);
        EXPECT_EQ(data.player.country, "USA") << language;
    }
}

TEST_F(RankHelperTest, OpponentsGrowWithHoursFasterAtTheTop) {
    RankData data;
    RankHelper::GenerateNewRankData(data, At(0, 0, 30), kEnglish);
    const auto total = [](const RankData& d) {
        return std::accumulate(d.npcs.begin(), d.npcs.end(), 0.0,
                               [](double s, const auto& n) { return s + n.score; });
    };
    double linear = 0.0;  // the hourly growth of the whole ladder before the random factor
    for (int i = 0; i < 999; ++i)
        linear += i < 100 ? 1.16 - 0.57 * i / 100.0 : 0.59 * (1.0 - (i - 100) / 900.0);

    const double before = total(data);
    const float topBefore = data.npcs[0].score;
    const float bottomBefore = data.npcs[998].score;
    RankHelper::UpdateRankData(data, At(0, 10, 59));  // 10 whole hours later
    EXPECT_EQ(data.hoursInWeek, 10);
    // The formula above sums to about 353.6 points an hour, so ten hours add between about 3182
    // and 3536, the random factor lying between 0.9 and 1.0. The sum does not depend on which
    // index an opponent holds after sorting.
    const double grown = total(data) - before;
    EXPECT_GE(grown, 0.9 * 10 * linear - 1e-2);
    EXPECT_LE(grown, 1.0 * 10 * linear + 1e-2);
    // Sorting may put another opponent at either end, yet both bounds hold: the new top is at
    // least the old leader's grown score, 10.44 points up, and the new bottom is at most the old
    // last one's, which gains about 0.013 in ten hours.
    EXPECT_GE(data.npcs[0].score - topBefore, 0.9f * 1.16f * 10 - 1e-3f);
    EXPECT_LT(data.npcs[998].score - bottomBefore, 0.1f);
    EXPECT_TRUE(std::is_sorted(data.npcs.begin(), data.npcs.end(),
                               [](const auto& a, const auto& b) { return a.score > b.score; }));

    // Within the same hour, and with the clock set back, nobody moves; the hours follow the clock.
    const auto npcs = data.npcs;
    // 10:01 is still hour 10, so no hours are due. The later call at 04:00 gives 4 - 10 = -6
    // hours, which must not take points away, though the record still moves to hour 4.
    RankHelper::UpdateRankData(data, At(0, 10, 1));
    EXPECT_EQ(data.npcs, npcs);
    RankHelper::UpdateRankData(data, At(0, 4));
    EXPECT_EQ(data.npcs, npcs);
    EXPECT_EQ(data.hoursInWeek, 4);
}

TEST_F(RankHelperTest, GrowthFallsAlongTheLadderAndNeverGoesNegative) {
    struct Case {
        int i;
        float linear;
    };
    // Index 50 gives 1.16 - 0.57 * 0.5 = 0.875, and index 550 gives 0.59 * (1 - 450 / 900) =
    // 0.295. At 1500 the same line would fall to about -0.33, so the expected 0 shows that it is
    // cut off there.
    const Case cases[] = {{0, 1.16f}, {50, 0.875f}, {100, 0.59f}, {550, 0.295f}, {1000, 0.0f}, {1500, 0.0f}};
    for (const auto& c : cases) {
        // Growth contains a random factor, so a single draw could land inside the bounds by luck.
        for (int draw = 0; draw < 20; ++draw) {
            const float delta = RankHelper::GetDelta(c.i);
            EXPECT_GE(delta, 0.9f * c.linear - 1e-5f) << c.i;
            EXPECT_LE(delta, 1.0f * c.linear + 1e-5f) << c.i;
        }
    }
}

TEST_F(RankHelperTest, PlaceCountsOnlyOpponentsWithMoreWholePoints) {
    // Whole points here are 15, 12, 12, 11 and 0. A score of 11 has three opponents above it,
    // because 11.99 counts as 11 and ties go to the player.
    const RankData data = Ladder({15.9f, 12.0f, 12.0f, 11.99f, 0.5f});
    struct Case {
        int score;
        int place;
    };
    const Case cases[] = {
        {16, 0}, {15, 0},  // 15.9 counts as 15: a tie goes to the player
        {12, 1}, {11, 3}, {1, 4}, {0, 4}, {-1, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(RankHelper::Score2Index(data, c.score), c.place) << c.score;
    EXPECT_EQ(RankHelper::Score2Index(RankData{}, 0), 0);
}

TEST_F(RankHelperTest, RewardByFinalPlace) {
    // Both edges of each reward band are listed as place and coins. Places count from 1 here,
    // unlike the result of Score2Index, so 0 is no place and earns nothing.
    const int rewards[][2] = {{1, 3000},  {2, 2500}, {3, 2000},  {4, 1500}, {10, 1500}, {11, 1000},
                              {50, 1000}, {51, 500}, {100, 500}, {101, 0},  {999, 0},   {0, 0}};
    for (const auto& r : rewards) EXPECT_EQ(RankHelper::GetReward(r[0]), r[1]) << r[0];
}

TEST_F(RankHelperTest, WeekEndTurnsFinalPlaceIntoReward) {
    struct Case {
        int above;  // opponents with more points than the player
        RankData::RankReward expected;
    };
    const RankData::RankReward waiting{true, 7, 1500};
    const Case cases[] = {
        {9, {true, 10, 1500}},
        {10, {true, 11, 1000}},
        {99, {true, 100, 500}},
        {100, waiting},  // 101st earns nothing and leaves the waiting reward alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.above);
        // Exactly c.above opponents lead with 20 whole points. The others tie with the player's 3
        // and so stay behind, which makes the final place c.above + 1.
        std::vector<float> scores(static_cast<std::size_t>(c.above), 20.5f);
        scores.resize(999, 3.0f);
        RankData data = Ladder(scores, 3);
        data.player.name = "Renamed";
        data.rankReward = waiting;

        EXPECT_TRUE(RankHelper::CheckNewWeek(data, At(7, 9, 15), kEnglish));
        EXPECT_EQ(data.rankReward, c.expected);
        EXPECT_EQ(data.week, At(7, 0).Ticks());
        EXPECT_EQ(data.hoursInWeek, 9);
        EXPECT_EQ(data.player, (RankData::Player{"You", 0, "USA", 0}));
        EXPECT_EQ(data.npcs.size(), 999u);

        // The same week again changes nothing.
        const RankData after = data;
        EXPECT_FALSE(RankHelper::CheckNewWeek(data, At(8, 0), kEnglish));
        EXPECT_EQ(data, after);
    }
}

TEST_F(RankHelperTest, FirstStartGeneratesWithoutReward) {
    RankData data;
    // An empty record counts as a new week, but there is no finished ladder behind it to pay for.
    EXPECT_TRUE(RankHelper::CheckNewWeek(data, At(2, 5), kEnglish));
    EXPECT_EQ(data.rankReward, RankData::RankReward{});
    EXPECT_EQ(data.npcs.size(), 999u);
}

TEST_F(RankHelperTest, TwoWeeksAwayPaysOnceForThePlaceAsLastUpdated) {
    // Each opponent's 0.5 counts as 0 and ties with the player, which makes the player first.
    // Growing the ladder for the missed hours before paying would push opponents past 0 points and
    // cost that place.
    RankData data = Ladder(std::vector<float>(999, 0.5f), 0);  // the player was first when last seen
    RankHelper::OnGameWin(data, At(14, 20), kEnglish);         // the first win two weeks later
    EXPECT_EQ(data.rankReward, (RankData::RankReward{true, 1, 3000}));
    EXPECT_EQ(data.week, At(14, 0).Ticks());
    // The old week is settled before the win is counted: the score goes back to 0 and the win
    // makes it 1 in the new week.
    EXPECT_EQ(data.player.score, 1);

    RankHelper::OnGameWin(data, At(15, 1), kEnglish);
    EXPECT_EQ(data.player.score, 2);
    EXPECT_EQ(data.rankReward, (RankData::RankReward{true, 1, 3000}));
}

TEST_F(RankHelperTest, UpdateBeforeTheWeekIsStartedMovesNobody) {
    RankData data = Ladder({30.0f, 5.0f, 2.0f}, 6);
    data.hoursInWeek = 160;
    // Monday 03:00 is hour 3, below the stored 160, so no hours are due. The rank is still worked
    // out again and is zero-based: only the 30 is above the player's 6, hence 1.
    RankHelper::UpdateRankData(data, At(7, 3));  // next Monday, no CheckNewWeek yet
    EXPECT_EQ(data.npcs, Ladder({30.0f, 5.0f, 2.0f}).npcs);
    EXPECT_EQ(data.hoursInWeek, 3);
    EXPECT_EQ(data.player.rank, 1);
}

TEST_F(RankHelperTest, DamagedRecordNeitherOverflowsNorRunsAway) {
    RankData data = Ladder({2.0e9f, 5.0f}, std::numeric_limits<int>::max());
    // Subtracting this from the current hour would overflow an int. The bound on the second
    // opponent allows no more than the ten hours that have really passed since Monday.
    data.hoursInWeek = std::numeric_limits<int>::min();
    RankHelper::UpdateRankData(data, At(0, 10));
    EXPECT_EQ(data.hoursInWeek, 10);
    EXPECT_LE(data.npcs[0].score, 1.0e9f);  // the whole part of every score stays an int
    EXPECT_LE(data.npcs[1].score, 5.0f + 1.16f * 10);
    // It is still the same week, so the score is not reset, and one more win has to stop at the
    // largest int instead of wrapping round.
    RankHelper::OnGameWin(data, At(0, 11), kEnglish);
    EXPECT_EQ(data.player.score, std::numeric_limits<int>::max());
}

class RankHelperStoredTest : public DataTests::DataTestRig {
  protected:
    void SetUp() override {
        DataTestRig::SetUp();
        Engine::Random::InitState(7u);
        // The clock reads the member at each call, so a test moves time by assigning to now. The
        // function holds this, which is why TearDown removes it before the fixture goes away.
        Engine::DateTime::SetNowProvider([this] { return now; });
    }
    void TearDown() override {
        Engine::DateTime::SetNowProvider({});
        Tarnwick::Rank::NpcGenerator::Reset();
        DataTestRig::TearDown();
    }
    Engine::DateTime now = RankTestRig::At(1, 8);
};

TEST_F(RankHelperStoredTest, WinsAndUpdatesAreStoredAtOnce) {
    auto& manager = StartApp();
    manager.SettingsData.currentLanguage = static_cast<int>(LanguageEnum::Japanese);
    RankHelper::CheckNewWeek();
    EXPECT_TRUE(RankHelper::OnGameWin(1));
    RankHelper::SaveRankData();
    now = now.AddHours(3);
    RankHelper::UpdateRankData();
    // A copy, because the next StartApp loads the manager's record again from the file.
    const RankData expected = manager.RankData;

    const RankData stored = StartApp().RankData;  // a new run reads the file
    EXPECT_EQ(stored.player.score, 1);
    EXPECT_EQ(stored.player.country, "Japan");
    // Tuesday 08:00 is hour 24 + 8 = 32, and three hours later it is 35.
    EXPECT_EQ(stored.hoursInWeek, 35);
    EXPECT_EQ(stored.npcs.size(), 999u);
    EXPECT_EQ(stored.player.rank, RankHelper::Score2Index(1));
    EXPECT_EQ(stored.week, expected.week);
    // No package in tests: the built-in names stand in, logged once for the whole ladder.
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const auto& l) { return l.find("[rank] no opponent names") != std::string::npos; }),
        1);
}

}  // namespace
}  // namespace RankTests
