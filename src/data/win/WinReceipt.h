#pragma once
// WinReceipt: what the last win of this run paid, already stored when the end screens open, so that
// they count in and show exactly that and never pay a second time. Never stored itself.
namespace Tarnwick::Data {

struct WinReceipt {
    enum class Kind { None, Level, DailyChallenge };

    Kind kind = Kind::None;
    // The level won, or the day of the year of the challenge.
    int level = 0;
    int coinsBefore = 0;
    int coinsAfter = 0;
    // Numbered levels: the gift bar before and after the win's step.
    float giftBefore = 0.0f;
    float giftAfter = 0.0f;
    // Numbered levels: the ladder counted this win (each level once).
    bool ladderCounted = false;
    // Daily challenge: the day counted a win (a replayed won day does not), the month's wins with it,
    // the trophy reward granted (a DcEndScreenRewardEnum value, 0 none) and the skin or background it
    // unlocked (-1 none).
    bool dayCounted = false;
    int monthWins = 0;
    int dailyReward = 0;
    int rewardId = -1;
    // The pours the winning board took (the moves on the undo stack) and the fewest there are for the
    // level's start (-1 when the par table has none).
    int pours = -1;
    int par = -1;
};

}  // namespace Tarnwick::Data
