#pragma once
// RankHelper: the weekly ladder's rules. A week runs from Monday 00:00 to the next Monday; the player
// scores one point per normal level won, the 999 generated opponents gain points with every hour, faster
// near the top, and the first start or win after the week's end turns the player's final place into a
// waiting coin reward and makes a fresh ladder. The no-argument calls work on the data manager's record,
// the clock and the interface language, and store the record; the forms taking a record, a time and a
// language change only that record, so the rules can be run on their own.
#include <cstdint>
#include <optional>

#include "data/records/RankData.h"
#include "engine/core/DateTime.h"

namespace Tarnwick::Rank {

class RankHelper {
  public:
    static constexpr int kNpcCount = 999;
    // The player's name in a new ladder; screens show it in the interface language, the record keeps it.
    static constexpr const char* kDefaultPlayerName = "You";

    // At start-up after the game screen shows, and by every normal-level win.
    static void CheckNewWeek();
    // A won numbered level on the data manager's ladder (daily challenge wins do not count); the
    // caller stores the record with the rest of the win. False when the level was counted before.
    static bool OnGameWin(int level);
    // When the rank screen opens and when the rank-up animation is prepared.
    static void UpdateRankData();
    // The player's 0-based place for a score on the data manager's ladder.
    static int Score2Index(int score);
    // Last week's reward waiting to be collected; the reward pop-up clears it and saves.
    static Data::RankData::RankReward& RankReward();
    static void SaveRankData();

    // The same rules on a given record. CheckNewWeek and OnGameWin answer whether a new ladder was made.
    static bool IsNewWeek(const Data::RankData& data, Engine::DateTime now);
    static bool CheckNewWeek(Data::RankData& data, Engine::DateTime now, int language);
    static void OnGameWin(Data::RankData& data, Engine::DateTime now, int language);
    // OnGameWin for level, unless the ladder already counted it (or a later level).
    static bool OnGameWin(Data::RankData& data, Engine::DateTime now, int language, int level);
    static void GenerateNewRankData(Data::RankData& data, Engine::DateTime now, int language);
    static void UpdateRankData(Data::RankData& data, Engine::DateTime now);
    static int Score2Index(const Data::RankData& data, int score);
    // Last week's place (1-based) and coins; nothing when there was no ladder.
    static std::optional<Data::RankData::RankReward> TryGetLastWeekReward(const Data::RankData& data);
    // Coins for a final 1-based place: 3000, 2500, 2000, then 1500 to 10th, 1000 to 50th, 500 to 100th.
    static int GetReward(int place);
    // Hourly growth of the opponent at list position i, with a fresh random factor in [0.9, 1].
    static float GetDelta(int i);
    // Monday 00:00 of now's week, in ticks, and the whole hours since then.
    static std::int64_t GetMondayTicks(Engine::DateTime now);
    static int HoursSinceMonday(Engine::DateTime now);
};

}  // namespace Tarnwick::Rank
