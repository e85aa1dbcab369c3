#pragma once
// WinRecorder: a won level as one step on disk. Everything a win earns is applied to the records and
// stored together, through the save store's journal, before any screen opens: the next level number
// and the emptied board, the 25 coins, the gift bar's step, the ladder's point, and for a daily
// challenge the day, its trophy and the trophy's reward. The end screens then only show what the
// receipt (DataManager::LastWin) says was paid, so quitting at the rating prompt or a crash at any
// moment keeps the win, and showing a screen twice never pays twice.
#include <functional>

#include "data/records/DailyChallengeData.h"
#include "data/win/WinReceipt.h"

namespace Tarnwick::Daily {
class IDailyPlay;
}

namespace Tarnwick::Flow {

class WinRecorder {
  public:
    static constexpr int kCoinsPerWin = 25;
    static constexpr int kSkinCoins = 500;
    static constexpr int kBackgroundCoins = 1000;

    // Numbered level `level` won (UserData.level still names it): the level moves on, the kept board
    // is emptied, coins and the gift step are paid and the ladder counts the level once.
    static const Data::WinReceipt& RecordLevelWin(int level);

    // The day-won step of the calendar (the month's win, trophy and crown); answers whether it counted.
    using DayPass = std::function<Data::DailyChallengeData::WinResult(bool canCrown)>;
    // The selected daily challenge won: the day-won step, the coins, the trophy's reward when this win
    // completed one (the skin or background the shop part of `play` picks and unlocks), and the
    // emptied board.
    static const Data::WinReceipt& RecordDailyWin(bool canCrown, const DayPass& dayPass,
                                                  Daily::IDailyPlay& play);

    // The gift bar after a win from stored: a fifth once the bar reached 0.8 at an earlier win of this
    // run, otherwise a random step of 0.15 to 0.2; never past 1.
    static float GiftAfterWin(float stored, float reachedThisRun);
};

}  // namespace Tarnwick::Flow
