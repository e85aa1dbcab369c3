/*
 * Applies a win to the records in memory, notes the amounts before and after in a receipt, and
 * stores the changed records in one SaveTogether call. Both kinds of win follow the same order:
 * pay, empty the kept board, set LastWin, then store if saving is allowed. The order matters,
 * because the store must see the final state of every record it is given. The returned reference
 * is to the data manager's LastWin, so the next win overwrites what it shows.
 */
#include "flow/win/WinRecorder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "meta/daily/ui/DailyChallengeEndScreenUIForm.h"
#include "meta/daily/ui/IDailyPlay.h"
#include "meta/rank/RankHelper.h"

namespace Tarnwick::Flow {
namespace {

using Manager::DataManager;
using Reward = UI::UIForms::DcEndScreenRewardEnum;

// The sum is made in 64 bits and then held between 0 and the largest int. 2147483640 coins plus 25
// would overflow an int; here it stops at 2147483647.
void AddCoins(int& coins, int amount) {
    const std::int64_t wanted = static_cast<std::int64_t>(coins) + amount;
    coins = static_cast<int>(std::clamp<std::int64_t>(wanted, 0, std::numeric_limits<int>::max()));
}

// Grants the reward of a completed trophy; answers the reward as granted (coins when nothing is
// left to unlock) and the item it unlocked.
Reward GrantTrophyReward(Reward reward, int& id, Daily::IDailyPlay& play) {
    DataManager& data = DataManager::I();
    // Set before the switch so that rewards without an item, such as the two bottles, leave -1 in
    // the receipt.
    id = -1;
    switch (reward) {
        case Reward::AddPipesX2:
            data.UserData.addPipe += 2;
            return reward;
        case Reward::NewBackground:
            // -1 means no locked background is left. Coins are paid instead and the returned
            // reward changes with them, so the receipt names what was really given;
            // kBackgroundCoins has to stay in step with CoinsX1000.
            id = play.RandomLockedBackground();
            if (id == -1) {
                AddCoins(data.UserData.coins, WinRecorder::kBackgroundCoins);
                return Reward::CoinsX1000;
            }
            play.UnlockBackground(id);
            // The new background is also put to use at once, as the skin is below.
            data.ShopData.currentBackground = id;
            return reward;
        case Reward::NewSkin:
            id = play.RandomLockedPipeSkin();
            if (id == -1) {
                AddCoins(data.UserData.coins, WinRecorder::kSkinCoins);
                return Reward::CoinsX500;
            }
            play.UnlockPipeSkin(id);
            data.ShopData.currentPipeSkin = id;
            return reward;
        default:
            return Reward::NoRewards;
    }
}

// A failed store is only logged: the records in memory keep the win, and the caller still gets its
// receipt.
void Store(bool stored) {
    if (!stored) Engine::Log::Warning("[win] the win could not be stored; it is kept in memory");
}

}  // namespace

// With stored at 0.75 and reachedThisRun at 0.75, the step is random and the bar lands between
// 0.90 and 0.95. At the next win reachedThisRun is at least 0.90, so the step is 0.2 and the sum
// is cut to 1.
float WinRecorder::GiftAfterWin(float stored, float reachedThisRun) {
    const float step = reachedThisRun >= 0.8f ? 0.2f : Engine::Random::Range(0.15f, 0.2f);
    return std::min(stored + step, 1.0f);
}

const Data::WinReceipt& WinRecorder::RecordLevelWin(int level) {
    DataManager& data = DataManager::I();
    Data::UserData& user = data.UserData;
    Data::WinReceipt receipt;
    receipt.kind = Data::WinReceipt::Kind::Level;
    receipt.level = level;
    receipt.coinsBefore = user.coins;
    AddCoins(user.coins, kCoinsPerWin);
    receipt.coinsAfter = user.coins;
    receipt.giftBefore = user.giftPercent;
    user.giftPercent = GiftAfterWin(user.giftPercent, data.GiftReachedThisRun);
    // Updated after the step is worked out, so the 0.8 test looks at the bar left by an earlier
    // win and not by this one.
    data.GiftReachedThisRun = user.giftPercent;
    receipt.giftAfter = user.giftPercent;
    receipt.ladderCounted = Rank::RankHelper::OnGameWin(level);
    if (!receipt.ladderCounted)
        Engine::Log::Info("[win] level {} was counted on the ladder before; not again", level);
    // The last level does not move on: winning kMaxLevel leaves the number where it is.
    user.level = level < Data::UserData::kMaxLevel ? level + 1 : level;
    // Emptied before the store, so the next level number and the cleared board reach the disk
    // together and a restart does not find the finished board under the new number.
    data.SaveHandler.DiscardNormal();
    data.LastWin = receipt;
    if (data.CanSave)
        Store(DataManager::SaveTogether(data.StoredUserData(), data.RankData, data.SaveHandler.NormalSave));
    return data.LastWin;
}

const Data::WinReceipt& WinRecorder::RecordDailyWin(bool canCrown, const DayPass& dayPass,
                                                    Daily::IDailyPlay& play) {
    DataManager& data = DataManager::I();
    Data::UserData& user = data.UserData;
    auto& daily = data.DailyChallengeData;
    Data::WinReceipt receipt;
    receipt.kind = Data::WinReceipt::Kind::DailyChallenge;
    receipt.level = daily.DayOfYear;
    // An empty dayPass falls back to the record's own PassSelectedDay. This runs before monthWins
    // is read, so the count includes today's win.
    const Data::DailyChallengeData::WinResult result =
        dayPass ? dayPass(canCrown) : daily.PassSelectedDay(canCrown);
    receipt.dayCounted = result.counted;
    receipt.monthWins = daily.ThisMonth != nullptr ? daily.ThisMonth->Wins : 0;
    receipt.coinsBefore = user.coins;
    AddCoins(user.coins, kCoinsPerWin);
    // A replayed day that was already won counts no win, so it completes no trophy either.
    if (result.counted) {
        const int totalDays = daily.ThisMonth != nullptr ? daily.ThisMonth->TotalDays : 0;
        const Reward due =
            UI::UIForms::DailyChallengeEndScreenUIForm::ComputeTrophyFill(receipt.monthWins, totalDays)
                .reward;
        // GrantTrophyReward writes the unlocked item into receipt.rewardId by reference and may
        // add coins, which is why coinsAfter is read only below. From 100 coins, a win with no
        // skin left to unlock gives 100 + 25 + 500 = 625.
        receipt.dailyReward = static_cast<int>(GrantTrophyReward(due, receipt.rewardId, play));
    }
    receipt.coinsAfter = user.coins;
    data.SaveHandler.DiscardDailyChallenge();
    data.LastWin = receipt;
    // The shop record is stored as well, because a trophy may have unlocked an item and made it
    // current.
    if (data.CanSave)
        Store(DataManager::SaveTogether(data.StoredUserData(), daily, data.ShopData,
                                        data.SaveHandler.DailyChallengeSave));
    return data.LastWin;
}

}  // namespace Tarnwick::Flow
