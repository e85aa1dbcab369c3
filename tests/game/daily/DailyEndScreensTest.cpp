// The daily end, revive and lose pop-ups from their real templates: the trophy fill of each stage and
// the reward it completes, the coins paid at the opening, the coin replacements when nothing is left
// to unlock, a win that did not count, and the revive and lose choices with the level controller.
#include "DailyUiTestRig.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/win/WinRecorder.h"
#include "meta/daily/ui/DailyChallengeEndScreenUIForm.h"
#include "meta/daily/ui/DailyChallengeLoseUIForm.h"
#include "meta/daily/ui/DailyChallengeReviveUIForm.h"
#include "settings/localization/LocalizedText.h"

namespace DailyUiTests {
namespace {

using Engine::DateTime;
using Tarnwick::Manager::InterAdWhere;
using Tarnwick::UI::UIForms::DailyChallengeCalendarUIForm;
using Tarnwick::UI::UIForms::DailyChallengeEndScreenUIForm;
using Tarnwick::UI::UIForms::DailyChallengeLoseUIForm;
using Tarnwick::UI::UIForms::DailyChallengeReviveUIForm;
using Reward = Tarnwick::UI::UIForms::DcEndScreenRewardEnum;

// The trophy fill is a pure calculation, so this test opens no screen. The valid rows cover the
// first and last win of the bronze stage, both sides of the step from silver to gold, and months
// of 28, 30 and 31 days, because only the last stage depends on the month's length.
TEST(DailyTrophyFill, EachStageFillsFromThePreviousWin) {
    struct Case {
        int w, days;
        float prev, current;
        Reward reward;
        bool valid = true;
    };
    // The stages are 5 wins, then 10, then whatever the month has left, days - 15. For win 28 of
    // 28 the last stage holds 13 wins and 12 came before, so the fill runs from 12/13 to 1. A
    // reward appears only in rows where the fill reaches 1.
    const Case cases[] = {
        {1, 31, 0.0f, 0.2f, Reward::NoRewards},
        {5, 31, 0.8f, 1.0f, Reward::AddPipesX2},
        {6, 31, 0.0f, 0.1f, Reward::NoRewards},
        {15, 30, 0.9f, 1.0f, Reward::NewSkin},
        {16, 30, 0.0f, 1.0f / 15.0f, Reward::NoRewards},
        {31, 31, 15.0f / 16.0f, 1.0f, Reward::NewBackground},
        {28, 28, 12.0f / 13.0f, 1.0f, Reward::NewBackground},
        {29, 30, 13.0f / 15.0f, 14.0f / 15.0f, Reward::NoRewards},
        {32, 31, 0.0f, 0.0f, Reward::NoRewards, false},  // past the month: the fill stays
        {0, 31, 0.0f, 0.0f, Reward::NoRewards, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " of " << c.days);
        const auto fill = DailyChallengeEndScreenUIForm::ComputeTrophyFill(c.w, c.days);
        EXPECT_EQ(fill.valid, c.valid);
        // An invalid result is checked by its flag alone, so the zeros in the last two rows are
        // never compared.
        if (!c.valid) continue;
        EXPECT_FLOAT_EQ(fill.prev, c.prev);
        EXPECT_FLOAT_EQ(fill.current, c.current);
        EXPECT_EQ(fill.reward, c.reward);
    }
    // 1/15 is 6.67 percent and is expected as 6, so the text drops the fraction instead of
    // rounding it.
    EXPECT_EQ(DailyChallengeEndScreenUIForm::PercentText(1.0f / 15.0f), "6%");
    EXPECT_EQ(DailyChallengeEndScreenUIForm::PercentText(0.2f), "20%");
}

class EndScreens : public Rig {
  protected:
    // A won day as the level controller makes it: the day-won step, then the end screen.
    DailyChallengeEndScreenUIForm* Win(int day, bool canCrown = true) {
        // The date comes first because passing a day acts on the selected one, and ThisMonth must
        // point at the month of that same date. Both are built from now, so day has to exist in
        // now's month.
        Daily().SelectDate(DateTime(now.Year(), now.Month(), day));
        Daily().ThisMonth = &Daily().GetMonthData(now);
        // PassDay is handed in as the step that marks the day, so the win takes the calendar's own
        // route, unlike WonBefore, which changes the data directly.
        Tarnwick::Flow::WinRecorder::RecordDailyWin(canCrown, &DailyChallengeCalendarUIForm::PassDay, play);
        auto* form = M().ShowUIForm<DailyChallengeEndScreenUIForm>(UIFormTypeEnum::PopUp,
                                                                   UIRootEnum::FullScreenArea, Handed());
        EXPECT_NE(form, nullptr);
        return form;
    }
    // Days 1..n won earlier, without a screen.
    void WonBefore(int n) {
        // Each day needs its own selection before it is passed. Afterwards day n is still
        // selected, and Win selects again for itself.
        for (int d = 1; d <= n; ++d) {
            Daily().SelectDate(DateTime(now.Year(), now.Month(), d));
            Daily().ThisMonth = &Daily().GetMonthData(now);
            Daily().PassSelectedDay(true);
        }
    }
    // The end screen shows and hides its buttons by scale, so 1 means offered and 0 means hidden.
    // Reading x alone is enough for that.
    static float ScaleOf(Engine::Component* c) { return c->GetObject().Rect().LocalScale().x; }
    // Counts the reward groups that are fully opaque, adding each comparison as 0 or 1. A group in
    // the middle of a fade does not count, so a result of 1 also shows that no second reward is on
    // screen.
    static int Visible(DailyChallengeEndScreenUIForm& f) {
        int n = 0;
        for (auto* g : {f.rewardAddPipeX2, f.rewardCoins, f.rewardNewPipeSkin, f.rewardNewBackgournd})
            n += g->Alpha() == 1.0f;
        return n;
    }
};

// The balance and the coin bar are checked apart: the data holds 125 as soon as the screen is up,
// while the bar starts from the old 100 and catches up in the animation. The waits add up, so the
// checks fall at about 1.05, 3.15 and 3.75 seconds.
TEST_F(EndScreens, FirstWinPaysCoinsFillsBronzeAndOffersNext) {
    User().coins = 100;
    DailyChallengeEndScreenUIForm* form = Win(1);
    EXPECT_EQ(User().coins, 125);  // paid at once
    EXPECT_EQ(form->reward, Reward::NoRewards);
    EXPECT_EQ(form->trophy->GetSprite(), form->sBronze);
    EXPECT_EQ(Visible(*form), 0);
    EXPECT_EQ(form->coinBarText->GetText(), "100");
    Seconds(1.05f);
    EXPECT_EQ(calls.coinsFlown, std::vector<int>{25});
    Seconds(2.1f);
    EXPECT_EQ(form->percentage->GetText(), "20%");
    EXPECT_FLOAT_EQ(form->trophy->FillAmount(), 0.2f);
    EXPECT_EQ(form->coinBarText->GetText(), "125");
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(ScaleOf(form->btnNext), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(form->btnCollect), 0.0f);

    // Both taps come without a frame between them, and the list must still hold a single
    // interstitial.
    form->OnNextClick();
    form->OnNextClick();  // a second tap as it fades
    EXPECT_EQ(calls.interstitials, std::vector<InterAdWhere>{InterAdWhere::daily_end});
    EXPECT_EQ(Stack().back(), "DailyChallengeCalendarUIForm");
}

TEST_F(EndScreens, FifthWinGrantsTwoBottlesAndCollects) {
    WonBefore(4);
    // The starting balance is set after the earlier wins, so the expected 3 is this 1 plus the two
    // granted by the fifth win.
    User().addPipe = 1;
    DailyChallengeEndScreenUIForm* form = Win(5);
    EXPECT_EQ(form->reward, Reward::AddPipesX2);
    EXPECT_EQ(User().addPipe, 3);  // granted when shown, not when the animation ends
    EXPECT_EQ(form->rewardAddPipeX2->Alpha(), 1.0f);
    EXPECT_EQ(Visible(*form), 1);
    Seconds(4.2f);
    EXPECT_EQ(form->percentage->GetText(), "100%");
    EXPECT_FLOAT_EQ(ScaleOf(form->btnCollect), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(form->btnNext), 0.0f);
    form->OnCollectClick();
    EXPECT_EQ(calls.interstitials, std::vector<InterAdWhere>{InterAdWhere::daily_end});
    EXPECT_EQ(Stack().back(), "DailyChallengeCalendarUIForm");
}

// Each row wins the day that completes the silver or gold stage, with the skin or background
// either still locked or all owned. The clock stays in December, so day 31 is the month's last and
// ends the 16-win stage.
TEST_F(EndScreens, TrophyRewardsAndTheirCoinReplacements) {
    struct Case {
        int day;         // the day won, all before it won too
        int lockedSkin;  // -1: all owned
        int lockedBackground;
        Reward shown;
        int coins;  // balance after (from 0): 25 + a replacement
        const char* coinsLabel;
    };
    const Case cases[] = {
        {15, 4, 5, Reward::NewSkin, 25, nullptr},
        {15, -1, 5, Reward::CoinsX500, 525, "x500"},
        {31, 4, 5, Reward::NewBackground, 25, nullptr},
        {31, 4, -1, Reward::CoinsX1000, 1025, "x1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // Every row needs a fresh save, or the days won by the row before would count as replays
        // and grant nothing. The recorded calls are fixture members that SetUp does not clear, so
        // they pile up over the rows. The lists below match because one row gives a skin and one a
        // background; a second skin row would find {4, 4}.
        TearDown();
        SetUp();
        lockedSkin = c.lockedSkin;
        lockedBackground = c.lockedBackground;
        WonBefore(c.day - 1);
        User().coins = 0;
        DailyChallengeEndScreenUIForm* form = Win(c.day);
        EXPECT_EQ(form->reward, c.shown);
        EXPECT_EQ(User().coins, c.coins);
        EXPECT_EQ(Visible(*form), 1);
        if (c.coinsLabel) {
            EXPECT_EQ(form->txtRwdCoins->GetText(), c.coinsLabel);
        }
        // A won skin is not only unlocked but put to use at once: it becomes the board's standard
        // and the shop's current skin. The id 4 is the row's lockedSkin, returned by the rig's
        // play.
        if (c.shown == Reward::NewSkin) {
            EXPECT_EQ(calls.skinsUnlocked, std::vector<int>{4});
            EXPECT_EQ(calls.standard, std::vector<int>{4});
            EXPECT_EQ(DataManager::I().ShopData.currentPipeSkin, 4);
            EXPECT_EQ(form->trophy->GetSprite(), form->sSilver);
        }
        // The background follows the same pattern, with the row's lockedBackground of 5 unlocked,
        // applied and stored as current.
        if (c.shown == Reward::NewBackground) {
            EXPECT_EQ(calls.backgroundsUnlocked, std::vector<int>{5});
            EXPECT_EQ(calls.backgroundsApplied, std::vector<int>{5});
            EXPECT_EQ(DataManager::I().ShopData.currentBackground, 5);
            EXPECT_EQ(form->trophy->GetSprite(), form->sGolden);
        }
        // By now the bar has to show the replacement coins as well as the 25 for the win, for
        // example 525.
        Seconds(5.0f);
        EXPECT_EQ(form->coinBarText->GetText(), std::to_string(c.coins));
    }
}

// The day, its coins and its trophy's reward are on disk before the screen opens: a crash at the end
// screen loses none of it.
TEST_F(EndScreens, AWonDayIsStoredBeforeItsScreenOpens) {
    WonBefore(4);
    User().addPipe = 1;
    User().coins = 10;
    Win(5);
    // No time passes after Win, and the records are loaded through the save store instead of being
    // read from the data manager, so values changed only in memory would not pass. The coins are
    // 10 + 25 and the bottles 1 + 2.
    Engine::SaveStore& store = Engine::SaveStore::Default();
    const auto user = store.Load<Tarnwick::Data::UserData>("UserData");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->coins, 35);
    EXPECT_EQ(user->addPipe, 3);
    const auto daily = store.Load<Tarnwick::Data::DailyChallengeData>("DailyChallengeData");
    ASSERT_TRUE(daily);
    const auto day = daily->daysData.find(
        Tarnwick::Data::DailyChallengeData::DayKey(DateTime(now.Year(), now.Month(), 5)));
    ASSERT_NE(day, daily->daysData.end());
    EXPECT_EQ(day->second.passed, 1);
    EXPECT_EQ(daily->bronze, 1);
}

// Five wins is the count that completes bronze, so the count alone cannot decide the reward: the
// day must also be newly passed. The 25 coins are paid for the replay all the same.
TEST_F(EndScreens, AReplayedWonDayGrantsNoSecondReward) {
    WonBefore(5);  // day 5 is the bronze day, already passed
    User().addPipe = 0;
    User().coins = 0;
    DailyChallengeEndScreenUIForm* form = Win(5);
    EXPECT_EQ(Daily().ThisMonth->Wins, 5);
    EXPECT_EQ(form->reward, Reward::NoRewards);
    EXPECT_EQ(User().addPipe, 0);
    EXPECT_EQ(User().coins, 25);
}

TEST_F(EndScreens, ReviveNeedsAWatchedAdvert) {
    auto* revive =
        M().ShowUIForm<DailyChallengeReviveUIForm>(UIFormTypeEnum::PopUp, UIRootEnum::SafeArea, Handed());
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->subtitle->args, (std::vector<std::string>{"+3", "+30s"}));

    // Without a loaded advert the tap only gives a hint, and the pop-up stays open so the player
    // can try again.
    adLoaded = false;
    revive->OnYesClick();
    EXPECT_EQ(calls.messages, std::vector<std::string>{"hint_noad"});
    EXPECT_EQ(Stack().back(), "DailyChallengeReviveUIForm");

    adLoaded = true;
    revive->OnYesClick();
    // The tap merely starts the advert. The revive, the 30 advert-free seconds and the analytics
    // event wait for the reward that WatchAd runs.
    EXPECT_EQ(calls.revived, 0);
    WatchAd();
    EXPECT_EQ(calls.revived, 1);
    EXPECT_EQ(calls.adFree, std::vector<float>{30.0f});
    EXPECT_EQ(calls.events, (std::vector<Event>{{"OnRewardShow", {"daily_revive"}}}));
    // Nothing else was opened in this test, so the stack may be empty, and back() must not be
    // called on an empty one.
    EXPECT_TRUE(Stack().empty() || Stack().back() != "DailyChallengeReviveUIForm");
}

TEST_F(EndScreens, NoLeadsToTheLoseScreenWhichRestartsOrGoesBack) {
    Daily().SelectDate(DateTime(2026, 12, 23));
    Daily().ThisMonth = &Daily().GetMonthData(now);
    // Written straight into the month so that the last field of the OnDailyEnd event has a known
    // value.
    Daily().ThisMonth->Wins = 3;
    auto* revive =
        M().ShowUIForm<DailyChallengeReviveUIForm>(UIFormTypeEnum::PopUp, UIRootEnum::SafeArea, Handed());
    revive->OnYesClick();  // the advert starts, then the player says no after all
    revive->OnNoClick();
    WatchAd();  // a late reward revives nothing
    EXPECT_EQ(calls.revived, 0);
    EXPECT_EQ(calls.interstitials, std::vector<InterAdWhere>{InterAdWhere::daily_end});
    EXPECT_EQ(Stack().back(), "DailyChallengeLoseUIForm");
    // The whole list is compared, so it also shows that the late reward sent no OnRewardShow.
    EXPECT_EQ(calls.events, (std::vector<Event>{{"OnDailyRevive", {"No", "12/23"}},
                                                {"OnDailyEnd", {"12/23", "lose", "move", "3"}}}));
    DailyChallengeLoseUIForm* lose = nullptr;
    ASSERT_TRUE(M().TryGetUIForm(lose));
    EXPECT_EQ(lose->txtReason->key, "lose_move");

    Seconds(0.3f);
    lose->OnRestartClick();
    EXPECT_EQ(calls.restarts, std::vector<bool>{false});

    loseReason = Tarnwick::LoseReason::time;
    // The lose pointer found earlier is read again after this second showing, so the test relies
    // on the manager reusing the same form and refreshing its reason.
    M().ShowUIForm<DailyChallengeLoseUIForm>(UIFormTypeEnum::PopUp, UIRootEnum::SafeArea, Handed());
    EXPECT_EQ(lose->txtReason->key, "lose_time");
    EXPECT_EQ(calls.events.back().args[2], "time");
    Seconds(0.3f);
    lose->OnBackClick();
    EXPECT_EQ(Stack().back(), "DailyChallengeCalendarUIForm");
    // Still the one restart from before: going back must not start the level again.
    EXPECT_EQ(calls.restarts.size(), 1u);
}

}  // namespace
}  // namespace DailyUiTests
