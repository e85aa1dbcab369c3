// The calendar screen from its real template: the grid's layout for months starting on different days,
// the day states and the action each offers, unlocking a past day through an advert, the day-won step
// the level controller asks for (wins, crowns, trophies, the bar's marks), the trophy info pop-up, the
// tabs and the back button.
#include <any>

#include "DailyUiTestRig.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "meta/daily/ui/CalendarCtrl.h"
#include "meta/daily/ui/CalendarDay.h"
#include "meta/daily/ui/DailyChallengeTrophyInfoUIForm.h"
#include "meta/daily/ui/ProgressBarCtrl.h"
#include "meta/daily/ui/TrophiesCtrl.h"
#include "settings/localization/LocalizedText.h"
#include "ui/effects/Text2DOutline.h"

namespace DailyUiTests {
namespace {

using Engine::DateTime;
using Tarnwick::GameMode;
using Tarnwick::UI::UIForms::CalendarDay;
using Tarnwick::UI::UIForms::CalendarPageEnum;
using Tarnwick::UI::UIForms::DailyChallengeCalendarUIForm;
using Tarnwick::UI::UIForms::DailyChallengeTrophyInfoUIForm;
using Tarnwick::UI::UIForms::DailyRwdInfo;
using Tarnwick::UI::UIForms::ProgressBarCtrl;
using Tarnwick::UI::UIForms::RwdType;

// Drives the calendar through its buttons and handlers, then checks both the form and the stored
// daily data. Unless a test changes now, today is the 23rd of a 31-day month. Data meant to be
// there from the start is written before Open, since the form takes it up when its grid is built.
class Calendar : public Rig {
  protected:
    DailyChallengeCalendarUIForm* Open() {
        auto* form = M().ShowUIForm<DailyChallengeCalendarUIForm>(UIFormTypeEnum::Default,
                                                                  UIRootEnum::SafeArea, Handed());
        // ASSERT_NE can't be used in a function that returns a value, so a missing form is
        // reported here and the null is still returned.
        EXPECT_NE(form, nullptr);
        Frame();  // the grid is built when it starts
        return form;
    }
    // Shown and Hidden are not opposites: a group in the middle of a fade is neither. Tests
    // therefore let the fade time pass before asking.
    static bool Shown(Engine::CanvasGroup* g) {
        return g != nullptr && g->Alpha() == 1.0f && g->Interactable() && g->BlocksRaycasts();
    }
    static bool Hidden(Engine::CanvasGroup* g) {
        return g != nullptr && g->Alpha() == 0.0f && !g->Interactable() && !g->BlocksRaycasts();
    }
    static CalendarDay& Cell(DailyChallengeCalendarUIForm& form, int day) {
        // Looks only at visible cells, so that a padding cell outside the month can't be taken for
        // a day. If nothing matches, the failure is recorded and the first cell returned, which
        // gives the caller a valid reference to go on with.
        for (CalendarDay* cell : form.calendarCtrl->days)
            if (cell->Day == day && cell->cg->Alpha() == 1.0f) return *cell;
        ADD_FAILURE() << "no cell for day " << day;
        return *form.calendarCtrl->days.front();
    }
    // Raises the click event itself, with no pointer or raycast involved, so it reaches the cell
    // even where the button isn't interactable.
    void Tap(CalendarDay& cell) { cell.Btn->onClick.Invoke(); }
    // The rig's game screen is a bare page the manager refuses; asking for it is what counts.
    bool GameScreenAsked() {
        const bool asked = Logged("\"UI_GameUIForm\" has no GameUIForm");
        // Emptying the log makes each answer cover only the time since the last call. It drops all
        // other lines too, so they have to be checked before this.
        log.clear();
        return asked;
    }
    // Wins of the month as if played earlier, on days 1..n.
    void WinDays(int n, bool crowns = true) {
        // Works on the data alone, with no form needed. The day is selected and ThisMonth set
        // before each win, because PassSelectedDay acts on that selection. n must not exceed the
        // number of days in the month of now.
        for (int d = 1; d <= n; ++d) {
            Daily().SelectDate(DateTime(now.Year(), now.Month(), d));
            Daily().ThisMonth = &Daily().GetMonthData(now);
            Daily().PassSelectedDay(crowns);
        }
    }
};

TEST_F(Calendar, GridStartsOnTheSundayBeforeTheFirstAndSelectsToday) {
    struct Case {
        DateTime now;
        int firstCell;  // the cell of the 1st
        int days;
    };
    const Case cases[] = {
        {DateTime(2026, 8, 14, 9), 6, 31},    // 1 August 2026 is a Saturday: cells 6..36
        {DateTime(2026, 11, 30, 23), 0, 30},  // 1 November 2026 is a Sunday: cell 0
        {DateTime(2026, 2, 1, 8), 0, 28},     // February 2026 starts on a Sunday, 28 days
        {DateTime(2024, 2, 29, 12), 4, 29},   // a leap February starting on Thursday
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToIsoString());
        // The test framework has already set the rig up once, so it is taken down before being
        // rebuilt with the new date. The last rebuild is left for the framework's own TearDown.
        TearDown();
        now = c.now;
        SetUp();
        DailyChallengeCalendarUIForm* form = Open();
        const auto& days = form->calendarCtrl->days;
        // The grid has 40 cells whatever the month; the latest start, cell 6 with 31 days, ends at
        // cell 36.
        ASSERT_EQ(days.size(), 40u);
        for (int i = 0; i < 40; ++i) {
            const bool inMonth = i >= c.firstCell && i < c.firstCell + c.days;
            EXPECT_EQ(days[i]->cg->Alpha(), inMonth ? 1.0f : 0.0f) << "cell " << i;
            if (inMonth) {
                EXPECT_EQ(days[i]->Day, i - c.firstCell + 1);
            }
            // Only the month's days up to today take taps.
            EXPECT_EQ(days[i]->Selectable, inMonth && days[i]->Day <= c.now.Day()) << "cell " << i;
        }
        ASSERT_NE(form->calendarCtrl->SelectedDay, nullptr);
        // The cell of a day is the cell of the 1st plus the day minus one: for the 14th with the
        // 1st in cell 6, that is 6 + 14 - 1 = 19.
        EXPECT_EQ(form->calendarCtrl->SelectedDay, days[c.firstCell + c.now.Day() - 1]);
        EXPECT_EQ(form->calendarCtrl->SelectedDay->cgSelect->Alpha(), 1.0f);
        EXPECT_EQ(Daily().Day, c.now.Day());
        EXPECT_EQ(Daily().Month, c.now.Month());
        EXPECT_EQ(Daily().DayOfYear, c.now.DayOfYear());
        ASSERT_NE(Daily().ThisMonth, nullptr);
        EXPECT_EQ(Daily().ThisMonth->TotalDays, c.days);
        EXPECT_EQ(form->txtWins->GetText(), "0/" + std::to_string(c.days));
        // The gold mark's number is the length of the month, so gold takes a win on every day.
        EXPECT_EQ(form->progressBarCtrl->txtG->args, std::vector<std::string>{std::to_string(c.days)});
    }
}

TEST_F(Calendar, EachDayOffersItsAction) {
    // The three values are passed, unlocked and crown, in that order. GetDcDayData gives a
    // reference to the stored day, so the assignment changes the saved data directly.
    Daily().GetDcDayData(DateTime(2026, 12, 3)) = {1, 1, 1};  // won with a crown
    Daily().GetDcDayData(DateTime(2026, 12, 4)) = {1, 1, 0};  // won with the answer
    Daily().GetDcDayData(DateTime(2026, 12, 9)) = {0, 1, 0};  // opened by an advert earlier
    DailyChallengeCalendarUIForm* form = Open();

    // Today is open and playable.
    EXPECT_EQ(Daily().GetDcDayData(now).unlocked, 1);
    EXPECT_TRUE(Shown(form->cgStart));
    EXPECT_TRUE(Hidden(form->cgUnlock));

    // Unlocked but not won, so this past day can be started without another advert.
    Tap(Cell(*form, 9));
    EXPECT_TRUE(Shown(form->cgStart));
    Tap(Cell(*form, 10));  // a past day never opened
    EXPECT_TRUE(Shown(form->cgUnlock));
    EXPECT_TRUE(Hidden(form->cgStart));
    // Selecting a day has to take the highlight off today, which was selected on opening.
    EXPECT_EQ(Cell(*form, 23).cgSelect->Alpha(), 0.0f);
    EXPECT_EQ(Cell(*form, 10).cgSelect->Alpha(), 1.0f);

    // A day that is won offers neither start nor unlock.
    Tap(Cell(*form, 3));
    EXPECT_TRUE(Hidden(form->cgStart));
    EXPECT_TRUE(Hidden(form->cgUnlock));
    EXPECT_EQ(Cell(*form, 3).cgCrown->Alpha(), 1.0f);
    EXPECT_EQ(Cell(*form, 4).cgCrown->Alpha(), 0.0f);
    EXPECT_EQ(Cell(*form, 3).imgBox->GetColor(), (glm::vec4{0.6f, 0.0f, 1.0f, 1.0f}));

    // A day to come takes no taps: the selection stays.
    Tap(Cell(*form, 24));
    // Cell 24 was clicked through its event although its button is disabled, so the selection on
    // the 3rd shows that the click is refused beyond the button's own state.
    EXPECT_EQ(Daily().Day, 3);
    EXPECT_FALSE(Cell(*form, 24).Btn->Interactable());
    EXPECT_TRUE(Cell(*form, 24).outline->Enabled());
}

TEST_F(Calendar, TodayAlreadyWonOpensWithNoAction) {
    Daily().GetDcDayData(now) = {1, 1, 1};
    DailyChallengeCalendarUIForm* form = Open();
    EXPECT_TRUE(Hidden(form->cgStart));
    EXPECT_TRUE(Hidden(form->cgUnlock));
    EXPECT_EQ(Cell(*form, 23).cgCrown->Alpha(), 1.0f);
}

// Goes through the refusal first and then the paid path on the same selected day, so the second
// click also shows that a failed attempt leaves the day ready for another try.
TEST_F(Calendar, UnlockingAPastDayNeedsAWatchedAdvertThenStartsIt) {
    DailyChallengeCalendarUIForm* form = Open();
    Tap(Cell(*form, 5));

    // With no advert loaded the player gets a message only: no advert is shown and the day stays
    // locked.
    adLoaded = false;
    form->OnUnlockClick();
    EXPECT_EQ(calls.messages, std::vector<std::string>{"hint_noad"});
    EXPECT_EQ(calls.adsShown, 0);
    EXPECT_EQ(Daily().SelectedDayData->unlocked, 0);

    adLoaded = true;
    form->OnUnlockClick();
    ASSERT_EQ(calls.adsShown, 1);
    EXPECT_EQ(Daily().SelectedDayData->unlocked, 0);  // nothing before the reward
    // The reward unlocks the day, reports the advert and starts the challenge in one go, with no
    // further click on start.
    WatchAd();
    EXPECT_EQ(Daily().GetDcDayData(DateTime(2026, 12, 5)).unlocked, 1);
    EXPECT_EQ(calls.events, (std::vector<Event>{{"OnRewardShow", {"unlock_challenge"}}}));
    EXPECT_EQ(calls.levelsStarted, std::vector<GameMode>{GameMode::DailyChallenge});
    // The unlocked day, not today, must be the one selected when the level starts.
    EXPECT_EQ(Daily().DayOfYear, DateTime(2026, 12, 5).DayOfYear());
    EXPECT_TRUE(GameScreenAsked());
}

// Leaving the calendar starts a normal level only if a challenge was being played; the second
// return finds normal mode and must not start the level again.
TEST_F(Calendar, StartPlaysTheSelectedDayAndBackReturnsToNormalPlay) {
    DailyChallengeCalendarUIForm* form = Open();
    form->OnStartClick();
    EXPECT_EQ(calls.levelsStarted, std::vector<GameMode>{GameMode::DailyChallenge});
    EXPECT_TRUE(GameScreenAsked());

    // Back from the game screen's back button during the challenge.
    M().ShowUIForm<DailyChallengeCalendarUIForm>(UIFormTypeEnum::Default, UIRootEnum::SafeArea, Handed());
    Seconds(0.3f);
    form->OnBackClick();
    EXPECT_EQ(calls.levelsStarted, (std::vector<GameMode>{GameMode::DailyChallenge, GameMode::Normal}));
    // Back in normal mode only shows the game screen.
    M().ShowUIForm<DailyChallengeCalendarUIForm>(UIFormTypeEnum::Default, UIRootEnum::SafeArea, Handed());
    form->OnBackClick();
    // Still the two starts from before: this time back has only asked for the game screen.
    EXPECT_EQ(calls.levelsStarted.size(), 2u);
    EXPECT_TRUE(GameScreenAsked());
}

TEST_F(Calendar, DayWonStepCountsOnceWithCrownAndTrophy) {
    // Four earlier wins put today's win on 5, the number that earns the bronze trophy.
    WinDays(4);
    DailyChallengeCalendarUIForm* form = Open();
    ProgressBarCtrl* bar = form->progressBarCtrl;
    EXPECT_TRUE(bar->btnB->Interactable());

    // The level controller's day-won step reaches the live calendar.
    DailyChallengeCalendarUIForm::PassDay(true);
    EXPECT_EQ(Daily().ThisMonth->Wins, 5);
    EXPECT_EQ(Daily().ThisMonth->Crowns, 5);
    EXPECT_EQ(Daily().ThisMonth->Trophies, 1);
    EXPECT_EQ(Daily().bronze, 1);
    EXPECT_EQ(calls.events, (std::vector<Event>{{"OnGetDailyTrophy", {"bronze"}}}));
    EXPECT_TRUE(DailyChallengeCalendarUIForm::LastWin.counted);
    EXPECT_EQ(form->txtWins->GetText(), "5/31");
    EXPECT_EQ(form->txtCrown->GetText(), "5/31");
    CalendarDay& today = Cell(*form, 23);
    EXPECT_EQ(today.DcDayData->passed, 1);
    EXPECT_EQ(today.cgCrown->Alpha(), 1.0f);
    EXPECT_TRUE(Hidden(form->cgStart));
    // The bronze mark is reached: grey, badge shown, no taps; silver still open.
    EXPECT_FALSE(bar->btnB->Interactable());
    EXPECT_EQ(bar->cgB->Alpha(), 1.0f);
    EXPECT_NE(bar->imgB->GetColor(), (glm::vec4{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(bar->btnS->Interactable());
    EXPECT_EQ(bar->cgS->Alpha(), 0.0f);
    Seconds(0.3f);
    // The bar's width is the share of days won times 634, plus 40: 5 / 31 * 634 + 40 is about
    // 142.3. The time step before it lets the bar reach that width.
    EXPECT_NEAR(bar->bar->Rect().Size().x, 5.0f / 31.0f * 634.0f + 40.0f, 0.5f);

    // A second win of the same day counts nothing.
    DailyChallengeCalendarUIForm::PassDay(true);
    EXPECT_EQ(Daily().ThisMonth->Wins, 5);
    EXPECT_EQ(Daily().bronze, 1);
    // LastWin is static and describes the latest call only, so the repeated win overwrites the
    // counted one from before.
    EXPECT_FALSE(DailyChallengeCalendarUIForm::LastWin.counted);
    EXPECT_EQ(calls.events.size(), 1u);
}

TEST_F(Calendar, AWinWithTheAnswerShownEarnsNoCrown) {
    DailyChallengeCalendarUIForm* form = Open();
    // The argument says whether the win earns a crown; with false the day is passed and counted
    // all the same.
    form->SelectDayPass(false);
    EXPECT_EQ(Daily().ThisMonth->Wins, 1);
    EXPECT_EQ(Daily().ThisMonth->Crowns, 0);
    EXPECT_EQ(Cell(*form, 23).cgCrown->Alpha(), 0.0f);
    EXPECT_EQ(Cell(*form, 23).DcDayData->passed, 1);
}

TEST_F(Calendar, MarksLockWhenReached) {
    struct Case {
        int wins;
        bool b, s, g;  // reached
    };
    // A 30-day month: gold at 30.
    now = DateTime(2026, 11, 30, 12);
    // 14 and 15 lie on either side of the silver mark, and 30 reaches gold because the month has
    // 30 days. The case with 0 wins shows all marks open.
    for (const Case c : {Case{0, false, false, false}, Case{14, true, false, false},
                         Case{15, true, true, false}, Case{30, true, true, true}}) {
        SCOPED_TRACE(c.wins);
        TearDown();
        SetUp();
        WinDays(c.wins);
        DailyChallengeCalendarUIForm* form = Open();
        ProgressBarCtrl* bar = form->progressBarCtrl;
        EXPECT_EQ(bar->btnB->Interactable(), !c.b);
        EXPECT_EQ(bar->btnS->Interactable(), !c.s);
        EXPECT_EQ(bar->btnG->Interactable(), !c.g);
        EXPECT_EQ(bar->cgG->Alpha(), c.g ? 1.0f : 0.0f);
        // By the width rule above the bar would still be 40 wide with no wins, so it is switched
        // off instead.
        EXPECT_EQ(bar->bar->ActiveSelf(), c.wins > 0);
    }
}

TEST_F(Calendar, TrophyMarksTellTheirReward) {
    struct Case {
        bool newUi;
        int lockedSkin, lockedBackground;
        DailyRwdInfo b, s, g;
    };
    // Each reward is its type, the wins it takes and the amount. Gold takes 31 wins here, the
    // length of the month, and -1 for a skin or background means none is left to unlock. The new
    // interface changes only the bronze reward.
    const Case cases[] = {
        {false, 2, 3, {RwdType::AddPipe2, 5, 2}, {RwdType::PipeTheme, 15, 1}, {RwdType::Background, 31, 1}},
        {true, 2, 3, {RwdType::AddPipe1, 5, 2}, {RwdType::PipeTheme, 15, 1}, {RwdType::Background, 31, 1}},
        // Everything owned: coins instead.
        {false, -1, -1, {RwdType::AddPipe2, 5, 2}, {RwdType::Coins, 15, 500}, {RwdType::Coins, 31, 1000}},
    };
    // Opened for what it sets up, such as the current month; the rewards themselves are read
    // through static calls.
    Open();
    for (const Case& c : cases) {
        newInterface = c.newUi;
        lockedSkin = c.lockedSkin;
        lockedBackground = c.lockedBackground;
        EXPECT_EQ(ProgressBarCtrl::RewardInfo(0, play), c.b);
        EXPECT_EQ(ProgressBarCtrl::RewardInfo(1, play), c.s);
        EXPECT_EQ(ProgressBarCtrl::RewardInfo(2, play), c.g);
    }
}

TEST_F(Calendar, TappingAMarkOpensTheTrophyInfo) {
    // With no background left to win, the gold mark offers 1000 coins, which the pop-up has to
    // show as its amount.
    lockedBackground = -1;
    DailyChallengeCalendarUIForm* form = Open();
    form->progressBarCtrl->btnG->onClick.Invoke();
    DailyChallengeTrophyInfoUIForm* info = nullptr;
    // The type of the pointer selects the form, and a failed search ends the test before info is
    // used.
    ASSERT_TRUE(M().TryGetUIForm(info));
    EXPECT_EQ(Stack().back(), "DailyChallengeTrophyInfoUIForm");
    EXPECT_EQ(info->info, (DailyRwdInfo{RwdType::Coins, 31, 1000}));
    EXPECT_EQ(info->txtAmount->GetText(), "x 1000");
    EXPECT_EQ(info->txtDesc->key, "dailychallenge_rwd_info");
    EXPECT_EQ(info->txtDesc->args, std::vector<std::string>{"31"});
    Seconds(0.3f);
    info->btnBack->onClick.Invoke();
    Seconds(0.3f);
    EXPECT_EQ(Stack().back(), "DailyChallengeCalendarUIForm");
    // Opened with nothing to show, it falls back and says so instead of failing.
    M().ShowUIForm("DailyChallengeTrophyInfoUIForm", UIFormTypeEnum::PopUp, UIRootEnum::SafeArea,
                   std::any(3));
    // The std::any carried an int where the form expects a DailyRwdInfo, so the form has to notice
    // the wrong type and log it.
    EXPECT_TRUE(Logged("opened without a reward"));
}

TEST_F(Calendar, TabsSwitchPagesAndReportTrophiesOnce) {
    Daily().bronze = 2;
    Daily().golden = 1;
    DailyChallengeCalendarUIForm* form = Open();
    EXPECT_EQ(form->CurrentPage, CalendarPageEnum::Challenges);
    EXPECT_TRUE(Shown(form->cgChallenges));
    EXPECT_TRUE(Hidden(form->cgTrophies));
    EXPECT_EQ(form->trophiesCtrl->txtB->GetText(), "2");
    EXPECT_EQ(form->trophiesCtrl->txtG->GetText(), "1");

    form->OnTrophiesClick();
    // A second click on the tab already open must not be reported again, which the single event
    // below confirms.
    form->OnTrophiesClick();
    Seconds(0.2f);
    EXPECT_EQ(calls.events, (std::vector<Event>{{"OnClickTrophies", {}}}));
    EXPECT_TRUE(Shown(form->cgTrophies));
    EXPECT_TRUE(Hidden(form->cgChallenges));
    EXPECT_EQ(form->txtTrophies->GetColor(), (glm::vec4{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(form->txtChallenges->GetColor(), (glm::vec4{0.96f, 0.84f, 0.62f, 1.0f}));
    // The selector is compared with the button in world positions, so the two needn't share a
    // parent.
    EXPECT_NEAR(form->selector->Rect().Position().x, form->btnTrophies->Rect().Position().x, 1e-3f);

    form->OnChallengesClick();
    Seconds(0.2f);
    EXPECT_TRUE(Shown(form->cgChallenges));
    // Going back to the challenges tab adds no event.
    EXPECT_EQ(calls.events.size(), 1u);
}

TEST_F(Calendar, OpeningClearsTheRedDotForTheDay) {
    // The dot is checked as showing first; otherwise its absence after opening would prove
    // nothing.
    User().level = 12;
    Daily().InitTodayData();
    EXPECT_TRUE(DataManager::I().DotCanShow());
    Open();
    // The visit is stored in ticks of the rig's clock, and with today's visit on record the dot is
    // off.
    EXPECT_EQ(Daily().lastEnterTime, now.Ticks());
    EXPECT_FALSE(DataManager::I().DotCanShow());
}

TEST_F(Calendar, AWinWithNoCalendarStillCounts) {
    // No form is opened in this test, so the selected day and the month it counts into are set by
    // hand. The static PassDay then has to work on the data alone.
    Daily().SelectDate(now);
    Daily().ThisMonth = &Daily().GetMonthData(now);
    DailyChallengeCalendarUIForm::PassDay(true);
    EXPECT_EQ(Daily().ThisMonth->Wins, 1);
    EXPECT_EQ(Daily().GetDcDayData(now).crown, 1);
    EXPECT_TRUE(DailyChallengeCalendarUIForm::LastWin.counted);
}

}  // namespace
}  // namespace DailyUiTests
