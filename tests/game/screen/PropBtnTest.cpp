// The prop buttons: badges, each prop's use and refusals, advert refills that never spend the prop,
// the hint played through the bottles' own taps, show-answer's unlock, and the invitation bubble.
#include "ScreenRig.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"

namespace {

using namespace ScreenTest;
using namespace Tarnwick::UI::UIComponents::PropBtn;

// Two bottles: red over blue, and an empty one; pouring the red off is the obvious move.
std::vector<HintPipe> SimpleBoard() {
    const HintColor red = HintColor::FromColorId(1), blue = HintColor::FromColorId(2);
    // The empty bottle is index 1, which the hint test relies on. The two filled ones mirror each
    // other, so each colour adds up to four units, enough to fill one bottle.
    return {HintPipe{{{red, 1}, {blue, 3}}}, HintPipe{}, HintPipe{{{blue, 1}, {red, 3}}}};
}

TEST(PropButtons, NewPlayerStocksAndTheAdvertBadgeAtZero) {
    Screen s;
    GameUIForm& f = *s.form;
    EXPECT_EQ(Screen::Badge(f.btnUndo), "5");
    EXPECT_EQ(Screen::Badge(f.btnAddPipe), "2");
    EXPECT_EQ(Screen::Badge(f.btnTap), "2");
    EXPECT_EQ(Screen::Badge(f.btnHint), "5");
    s.User().undo = s.User().addPipe = s.User().tap = s.User().hint = 0;
    // The stocks were written straight into the user data, so the badges have to be refreshed by
    // hand before they are read.
    f.ToolsHandler();
    // The buttons have different classes, so the list names their common base; a plain braced list
    // could not settle on one type.
    for (PropBtn* b : std::initializer_list<PropBtn*>{f.btnUndo, f.btnAddPipe, f.btnTap, f.btnHint}) {
        EXPECT_EQ(Screen::Badge(b), "AD");
        EXPECT_EQ(Screen::BadgeAlpha(b), 1.0f);
    }
}

TEST(PropButtons, UndoTakesBackAPourOnlyWhenThereIsOne) {
    Screen s;
    auto* undo = s.form->btnUndo;
    undo->OnBtnClicked();  // nothing on the stack
    EXPECT_EQ(s.game.Count("popMove"), 0);
    EXPECT_EQ(s.User().undo, 5);
    EXPECT_EQ(s.Message(), "") << "an empty stack is silent";

    // There are pours to take back now, so only the moving bottle can explain the next refusal.
    s.game.moves = 2;
    s.game.pouring = 1;
    undo->OnBtnClicked();
    EXPECT_EQ(s.game.Count("popMove"), 0) << "not while a bottle moves";

    s.game.pouring = 0;
    // A successful undo pops one move, stops the blinking and spends one: the stock goes from 5 to
    // 4 and the badge follows without a call to ToolsHandler.
    undo->OnBtnClicked();
    EXPECT_EQ(s.game.Count("popMove"), 1);
    EXPECT_EQ(s.game.Count("blink(kill)"), 1);
    EXPECT_EQ(s.game.moveLeft, 1);
    EXPECT_EQ(s.User().undo, 4);
    EXPECT_EQ(Screen::Badge(undo), "4");
}

TEST(PropButtons, OneExtraBottlePerLevel) {
    Screen s;
    auto* add = s.form->btnAddPipe;
    add->OnBtnClicked();
    EXPECT_EQ(s.game.Count("addPipe"), 1);
    EXPECT_EQ(s.game.Count("rangePipes"), 1);
    EXPECT_EQ(s.game.Count("blink(complete)"), 1);
    EXPECT_TRUE(s.game.pipeAdded);
    EXPECT_EQ(s.User().addPipe, 1);

    // The stock still holds one, so the refusal comes from the level's own limit, and it must be
    // made before anything is spent.
    add->OnBtnClicked();
    EXPECT_EQ(s.Message(), "<hint_addpipe>") << "even with one left";
    EXPECT_EQ(s.game.Count("addPipe"), 1);
    EXPECT_EQ(s.User().addPipe, 1);
}

TEST(PropButtons, TapIsSpentWhenArmedAndGivenBackWhenDisarmed) {
    Screen s;
    auto* tap = s.form->btnTap;
    // The prop is paid for on arming, not on the pour: the stock drops from 2 to 1 at once, and
    // disarming is what returns it.
    tap->OnBtnClicked();
    EXPECT_TRUE(s.game.tapShow);
    EXPECT_EQ(s.User().tap, 1);
    EXPECT_TRUE(tap->btnCancel->GetObject().ActiveSelf());
    EXPECT_TRUE(tap->hintLine->ActiveSelf()) << "a line says what the armed tap does";
    EXPECT_EQ(Screen::BadgeAlpha(tap), 0.0f);
    EXPECT_EQ(Screen::Badge(tap), "");

    tap->OnBtnClicked();  // a second tap on the button disarms
    EXPECT_FALSE(s.game.tapShow);
    EXPECT_EQ(s.User().tap, 2);
    EXPECT_EQ(s.game.Count("hidePourHints"), 1);
    EXPECT_FALSE(tap->btnCancel->GetObject().ActiveSelf());
    EXPECT_FALSE(tap->hintLine->ActiveSelf());

    // Arming takes the stock from 2 to 1 and the first cancel returns it to 2. The second cancel
    // finds the tap disarmed and must not raise it to 3.
    tap->OnBtnClicked();
    tap->btnCancel->Press();
    tap->btnCancel->Press();  // a stray second click gives nothing more
    EXPECT_EQ(s.User().tap, 2);

    tap->OnBtnClicked();
    // Clearing the flag from outside stands for a tap that was used. UpdateBtn then only tidies
    // the button up and gives nothing back, so the stock stays at 1 and the badge shows it again.
    s.game.tapShow = false;  // the pour disarms it, as the board does
    tap->UpdateBtn();
    EXPECT_FALSE(tap->hintLine->ActiveSelf());
    EXPECT_EQ(s.User().tap, 1);
    EXPECT_EQ(Screen::Badge(tap), "1");
}

TEST(PropButtons, TapRefusesHiddenColourLevels) {
    Screen s;
    // On such a level the press must be turned down before arming, so the stock stays at 2.
    s.game.reveal = true;
    s.form->btnTap->OnBtnClicked();
    EXPECT_EQ(s.Message(), "<hint_cant_tap>");
    EXPECT_FALSE(s.game.tapShow);
    EXPECT_EQ(s.User().tap, 2);
}

TEST(PropButtons, HintPlaysTheFoundMoveThroughTheBottlesNextFrame) {
    Screen s;
    s.game.board = SimpleBoard();
    auto* hint = s.form->btnHint;
    // The click searches and pays, from 5 to 4, while the taps themselves come later. Code that
    // reads the board straight after the click still sees it unchanged.
    hint->OnBtnClicked();
    EXPECT_EQ(s.User().hint, 4);
    EXPECT_TRUE(s.game.tapped.empty()) << "played after a frame, with taps blocked";
    s.rig.Frames(2);
    // A hint is two taps, first the bottle to pour from and then the one to pour into, which is
    // why the two indexes must differ.
    ASSERT_EQ(s.game.tapped.size(), 2u);
    EXPECT_NE(s.game.tapped[0], s.game.tapped[1]);
    EXPECT_NE(s.game.tapped[0], 1) << "the empty bottle has nothing to pour";
    EXPECT_EQ(s.game.Count("cancelSelected"), 1);
}

TEST(PropButtons, HintRefusals) {
    Screen s;
    auto* hint = s.form->btnHint;
    // This board does have a move, so the silence below can only come from the armed tap.
    s.game.board = SimpleBoard();
    s.game.tapShow = true;
    hint->OnBtnClicked();
    s.rig.Frames(2);
    EXPECT_TRUE(s.game.tapped.empty()) << "nothing while the tap is armed";
    EXPECT_EQ(s.Message(), "");

    s.game.tapShow = false;
    const HintColor red = HintColor::FromColorId(1);
    // Both bottles are full with a single colour, so the search ends without a move.
    s.game.board = {HintPipe{{{red, 4}}},
                    HintPipe{{{HintColor::FromColorId(2), 4}}}};  // solved: nothing to do
    hint->OnBtnClicked();
    EXPECT_EQ(s.Message(), "<hint_no_hint>");
    // Neither refusal may cost anything: the stock is still the 5 the player began with after both
    // presses.
    EXPECT_EQ(s.User().hint, 5) << "a failed search costs nothing";
}

// The pointer to member lets one loop read and write any of the four stocks, with the amount an
// advert adds beside it.
struct Refill {
    const char* name;
    int Tarnwick::Data::UserData::*stock;
    int amount;
};

// The order here must match kRefills, since both are read with the same index; a button moved in
// only one of them would be checked against another prop's stock. The index has to be 0 to 3.
PropBtn* Button(GameUIForm& f, int i) {
    PropBtn* all[] = {f.btnUndo, f.btnAddPipe, f.btnTap, f.btnHint};
    return all[i];
}

const Refill kRefills[] = {
    {"undo", &Tarnwick::Data::UserData::undo, 5},
    {"bottle", &Tarnwick::Data::UserData::addPipe, 1},
    {"tap", &Tarnwick::Data::UserData::tap, 1},
    {"hint", &Tarnwick::Data::UserData::hint, 5},
};

TEST(PropButtons, EmptyStockWithoutAnAdvertSaysSoAndStaysEmpty) {
    Screen s("never-ready");
    // Gives the undo a move and the hint a solvable board, so the empty stock is the only thing
    // that stops them.
    s.game.moves = 1;
    s.game.board = SimpleBoard();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kRefills[i].name);
        s.User().*kRefills[i].stock = 0;
        // Without this, a message left by the previous prop could pass for this one's.
        s.ClearMessage();
        Button(*s.form, i)->OnBtnClicked();
        EXPECT_EQ(s.Message(), "<hint_noad>");
        EXPECT_EQ(s.User().*kRefills[i].stock, 0);
    }
    // A hint plays its taps a frame after the click, so an unwanted one would show up only after
    // these frames.
    s.rig.Frames(2);
    EXPECT_EQ(s.game.Count("popMove") + s.game.Count("addPipe"), 0);
    EXPECT_TRUE(s.game.tapped.empty());
    EXPECT_FALSE(s.game.tapShow);
}

TEST(PropButtons, AdvertRefillsTheStockButNeverSpendsIt) {
    for (bool daily : {false, true})
        for (int i = 0; i < 4; ++i) {
            if (daily && i == 3) continue;  // no hint prop in the daily challenge
            SCOPED_TRACE(std::string(kRefills[i].name) + (daily ? " daily" : ""));
            // A new rig for each prop and mode starts the counts, stocks and events afresh, so
            // what one refill leaves behind cannot affect the next.
            Screen s("always-ready");
            s.game.daily = daily;
            s.game.moves = 1;
            s.game.board = SimpleBoard();
            ASSERT_TRUE(s.ads->IsRewardLoaded());
            s.User().*kRefills[i].stock = 0;
            PropBtn* button = Button(*s.form, i);
            button->OnBtnClicked();
            s.WatchAdvert();
            EXPECT_EQ(s.User().*kRefills[i].stock, kRefills[i].amount);
            EXPECT_EQ(Screen::Badge(button), std::to_string(kRefills[i].amount));
            // The press that led to the advert must not also use the prop: after the refill the
            // board is untouched, and the full amount waits for another press.
            EXPECT_EQ(s.game.Count("popMove") + s.game.Count("addPipe"), 0);
            EXPECT_TRUE(s.game.tapped.empty());
            EXPECT_FALSE(s.game.tapShow);
            EXPECT_EQ(s.Message(), "");
            // The plus binds tighter than the question mark, so index 3 gives "normal_hint" alone,
            // and undo gives "undo" or "daily_undo" depending on the mode.
            const std::string where =
                i == 3 ? "normal_hint" : (daily ? "daily_" : "") + std::string(kRefills[i].name);
            EXPECT_TRUE(s.Sent("Reward_Show where=" + where)) << ::testing::PrintToString(s.Events());
        }
}

TEST(PropButtons, UseEventsNameThePropAndTheLevelOrTheDay) {
    Screen s;
    s.User().level = 12;
    s.game.moves = 2;
    s.form->btnUndo->OnBtnClicked();
    s.form->btnAddPipe->OnBtnClicked();
    s.form->btnTap->OnBtnClicked();
    EXPECT_TRUE(s.Sent("Props_Use which=undo level_idx=12"));
    EXPECT_TRUE(s.Sent("Props_Use which=bottle level_idx=12"));
    s.form->btnHint->OnBtnClicked();  // the tap is armed: nothing
    // Disarms the tap, since the hint ignores presses while it is armed and would then report
    // neither failure nor success.
    s.form->btnTap->OnBtnClicked();
    s.form->btnHint->OnBtnClicked();  // an empty board: nothing found
    s.game.board = SimpleBoard();
    s.form->btnHint->OnBtnClicked();
    EXPECT_TRUE(s.Sent("Hint_Click success=False"));
    EXPECT_TRUE(s.Sent("Hint_Click success=True"));

    s.game.daily = true;
    // The bottle added earlier used up the level's limit, so the flag is cleared to let the daily
    // press through. Two moves and two bottles in stock are just enough for both rounds.
    s.game.pipeAdded = false;
    s.form->btnUndo->OnBtnClicked();
    s.form->btnAddPipe->OnBtnClicked();
    const std::string day = DataManager::I().DailyChallengeData.SelectDateString();
    EXPECT_TRUE(s.Sent("Daily_Props_Use which=daily_undo date=" + day));
    EXPECT_TRUE(s.Sent("Daily_Props_Use which=daily_bottle date=" + day));
    for (const std::string& event : s.Events())
        EXPECT_EQ(event.find("tap"), std::string::npos) << "the tap reports no use: " << event;
}

TEST(PropButtons, ShowAnswerIsUnlockedByOneAdvertForTheLevel) {
    {
        // The inner block ends this rig before the next one is built, so the two are not alive
        // together over the shared managers.
        Screen s("never-ready");
        s.game.daily = true;
        s.form->SetUI(GameUIMode::DailyChallenge);
        EXPECT_EQ(Screen::Badge(s.form->btnShowAnswer), "AD");
        s.form->btnShowAnswer->OnBtnClicked();
        EXPECT_EQ(s.Message(), "<hint_noad>");
        EXPECT_EQ(s.game.Count("restart(replay)"), 0);
    }
    Screen s("always-ready");
    s.game.daily = true;
    s.form->SetUI(GameUIMode::DailyChallenge);
    s.form->btnShowAnswer->OnBtnClicked();
    // Once the advert has been watched, the replay starts without a second press, unlike the other
    // props, which only refill their stock.
    s.WatchAdvert();
    EXPECT_TRUE(s.game.unlockedHint);
    EXPECT_EQ(s.game.Count("restart(replay)"), 1);
    EXPECT_EQ(s.game.Count("startDcAutoPlay"), 1);
    EXPECT_EQ(Screen::BadgeAlpha(s.form->btnShowAnswer), 0.0f);
    EXPECT_EQ(Screen::Badge(s.form->btnShowAnswer), "");
    EXPECT_TRUE(s.Sent("Reward_Show where=daily_hint"));
    EXPECT_TRUE(s.Sent("Daily_Props_Use which=daily_hint date=" +
                       DataManager::I().DailyChallengeData.SelectDateString()));

    // Unlocked: straight to the replay, no advert, even with a bottle moving.
    s.game.pouring = 1;
    s.form->btnShowAnswer->OnBtnClicked();
    EXPECT_EQ(s.game.Count("restart(replay)"), 2);
}

TEST(PropButtons, InvitationBubbleOncePerRunAfterTwentyQuietSeconds) {
    Screen s;
    auto* hint = s.form->btnHint;
    // The bubble is shown and hidden by its scale, so 0 means hidden and 1 fully shown.
    auto scale = [&] { return hint->btnInduce->GetObject().Rect().LocalScale().x; };
    EXPECT_EQ(scale(), 0.0f);
    s.rig.Seconds(19.5);
    EXPECT_EQ(scale(), 0.0f);
    // A touch anywhere restarts the wait.
    Engine::InputSystem::Of(*s.rig.scene).Tap({540.0f, 960.0f});
    s.rig.Seconds(19.5);
    EXPECT_EQ(scale(), 0.0f);
    s.rig.Seconds(1.0);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
    // The counter holds how many showings are left, and this one took it from 1 to 0. It is
    // static, so it belongs to the class and not to one button.
    EXPECT_EQ(HintBtn::induceCount, 0);

    hint->HideInduce();
    s.rig.Seconds(25);
    EXPECT_EQ(scale(), 0.0f) << "only once per run of the app";

    // Allows one more showing, so that only the armed tap can be holding the bubble back. The
    // counter must still be 1 afterwards, as a blocked showing is not used up.
    HintBtn::induceCount = 1;
    s.game.tapShow = true;
    s.rig.Seconds(21);
    EXPECT_EQ(scale(), 0.0f) << "never while the tap is armed";
    EXPECT_EQ(HintBtn::induceCount, 1);
}

TEST(PropButtons, InvitationBubbleHidesWhileAScreenCoversTheBoard) {
    Screen s;
    auto* hint = s.form->btnHint;
    auto scale = [&] { return hint->btnInduce->GetObject().Rect().LocalScale().x; };
    s.rig.Seconds(21);
    ASSERT_NEAR(scale(), 1.0f, 1e-4f);
    // The first showing used up the allowance. Without this reset the bubble would stay away for
    // that reason, and the pop-up would prove nothing.
    HintBtn::induceCount = 1;
    ASSERT_NE(UIManager::I().ShowUIForm<ScreenTest::ScreenTestPopUp>(Tarnwick::UI::UIFormTypeEnum::PopUp),
              nullptr);
    s.rig.Frames(2);
    EXPECT_EQ(scale(), 0.0f);
    // Thirty seconds is well over the wait of twenty, so a timer that kept running behind the
    // pop-up would be caught here.
    s.rig.Seconds(30);
    EXPECT_EQ(scale(), 0.0f) << "not behind the pop-up";
    UIManager::I().CloseCurrentForm();
    // Had the covered time counted, the bubble would appear soon after the return. Instead 19
    // seconds is still too short, and two more make 21.
    s.rig.Seconds(19);
    EXPECT_EQ(scale(), 0.0f) << "the wait starts again with the board back on top";
    s.rig.Seconds(2);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
}

}  // namespace
